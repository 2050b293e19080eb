// Survey point files: the field form and CSV with named columns, UTF-8 and GBK, bad lines.
#include <gtest/gtest.h>
#include "ParamName.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "Survey/PointFile.h"

namespace {

TEST(PointFile, ReadsTheFieldFormEastBeforeNorth) {
    const auto c = parsePointFile("J1,,512300.125,3412800.5,12.3\r\nJ2,KZD,512386.42,3412803.15\n\n  J3 , ,1,2, \n");
    ASSERT_EQ(c.points.size(), 3u);
    EXPECT_TRUE(c.problems.empty());
    EXPECT_FALSE(c.header);
    EXPECT_EQ(c.points[0].name, "J1");
    EXPECT_DOUBLE_EQ(c.points[0].east, 512300.125);
    EXPECT_DOUBLE_EQ(c.points[0].north, 3412800.5);
    EXPECT_TRUE(c.points[0].hasHeight);
    EXPECT_DOUBLE_EQ(c.points[0].height, 12.3);
    EXPECT_EQ(c.points[1].code, "KZD");
    EXPECT_FALSE(c.points[1].hasHeight);
    EXPECT_EQ(c.points[2].name, "J3");
    EXPECT_EQ(c.points[2].line, 4);
    EXPECT_FALSE(c.points[2].hasHeight);
}

// One file with a header and a single point, with the values expected from it. The name is also
// handed to NamedBy for the test's name, so it has to be unique among the cases.
struct HeaderCase {
    const char* text;
    double east, north;
    const char* name;
};

class PointFileHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PointFileHeader, TakesTheColumnsTheHeaderNames) {
    const auto c = parsePointFile(GetParam().text);
    ASSERT_TRUE(c.header);
    // The first problem is shown if the count is wrong; the check for an empty list keeps the
    // message itself from reading past its end.
    ASSERT_EQ(c.points.size(), 1u) << (c.problems.empty() ? "" : c.problems[0].message);
    EXPECT_DOUBLE_EQ(c.points[0].east, GetParam().east);
    EXPECT_DOUBLE_EQ(c.points[0].north, GetParam().north);
    EXPECT_EQ(c.points[0].name, GetParam().name);
    EXPECT_EQ(c.points[0].line, 2);
}

// Bare X and Y mean east and north, but the marks in Y(东) and X(北) turn that round: 10,20 gives
// east 10 in both the first and the third case. The others cover a changed column order, a byte
// order mark before the first name, and quoted fields.
INSTANTIATE_TEST_SUITE_P(
    Columns, PointFileHeader,
    ::testing::Values(HeaderCase{"点名,编码,Y(东),X(北),H\nA1,,10,20,1\n", 10, 20, "A1"},
                      HeaderCase{"北坐标,东坐标,点号\n20,10,A2\n", 10, 20, "A2"},
                      HeaderCase{"Name,Code,X,Y,Elevation\nA3,C,10,20,5\n", 10, 20, "A3"},
                      HeaderCase{"\xEF\xBB\xBF" "north,east,name\n20,10,A4\n", 10, 20, "A4"},
                      HeaderCase{"\"name\",\"x\",\"y\"\n\"A5\",10,20\n", 10, 20, "A5"}),
    zk::test::NamedBy<&HeaderCase::name>());

TEST(PointFile, ReportsBadLinesByNumberAndSkipsThem) {
    // A bad height (J5) rejects the whole line, just as a bad coordinate does. nan, 1e999, which
    // overflows a double, and 1.5.2, which only starts as a number, are refused too.
    const auto c = parsePointFile("J1,,1,2\nJ2,,1\nJ3,,abc,2\n,,1,2\nJ5,,1,2,x\nJ6,,nan,2\nJ7,,1e999,2\nJ8,,1.5.2,2\nJ9,,3,4\n");
    ASSERT_EQ(c.points.size(), 2u);
    EXPECT_EQ(c.points[1].name, "J9");
    ASSERT_EQ(c.problems.size(), 7u);
    const int lines[] = {2, 3, 4, 5, 6, 7, 8};
    for (size_t i = 0; i < c.problems.size(); ++i) {
        EXPECT_EQ(c.problems[i].line, lines[i]);
        EXPECT_FALSE(c.problems[i].message.empty());
    }
    EXPECT_EQ(c.problems[0].message, "字段不足");
    EXPECT_EQ(c.problems[1].message, "坐标不是数字");
    EXPECT_EQ(c.problems[2].message, "缺少点名");
}

// The first byte, BD, cannot start a UTF-8 character, so the text has to be taken as GBK; the name
// still comes out as UTF-8.
TEST(PointFile, TellsGbkFromUtf8) {
    // "界址点" in GBK, and a full-width comma between the fields.
    const auto gbk = parsePointFile("\xBD\xE7\xD6\xB7\xB5\xE3,,1,2\n");
    ASSERT_EQ(gbk.points.size(), 1u);
    EXPECT_TRUE(gbk.gbk);
    EXPECT_EQ(gbk.points[0].name, "界址点");
    const auto utf8 = parsePointFile("界址点，，1，2\n");
    ASSERT_EQ(utf8.points.size(), 1u);
    EXPECT_FALSE(utf8.gbk);
    EXPECT_EQ(utf8.points[0].name, "界址点");
}

TEST(PointFile, AFileWithoutPointsOrUnreadableIsAnError) {
    PointFileContents c;
    std::string error;
    EXPECT_FALSE(readPointFile("/nonexistent/points.dat", c, error));
    EXPECT_NE(error.find("无法读取"), std::string::npos);
    // Cleared so that the next check cannot pass on the message left by the first call.
    error.clear();
    // On Linux a folder can be opened for reading and only the read fails, so a check of the open
    // alone would not be enough.
    EXPECT_FALSE(readPointFile(::testing::TempDir(), c, error));  // a folder
    EXPECT_NE(error.find("无法读取"), std::string::npos);
    const std::string path = ::testing::TempDir() + "/no_points.csv";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(path) << "name,x,y\nA,b,c\n";
    EXPECT_FALSE(readPointFile(path, c, error));
    EXPECT_NE(error.find("没有可用的点"), std::string::npos);
    std::ofstream(path) << "A,,1,2\n";
    EXPECT_TRUE(readPointFile(path, c, error));
    EXPECT_EQ(c.points.size(), 1u);
    std::remove(path.c_str());
}

}  // namespace
