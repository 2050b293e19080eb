// Group code layer of DXF files: reading, decoding, writing and atomic replacement.
#include <gtest/gtest.h>
#include "TestFiles.h"
#include <signal.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/AtomicFile.h"
#include "dxf/CodePage.h"
#include "dxf/DxfError.h"
#include "dxf/GroupReader.h"
#include "dxf/GroupWriter.h"

using namespace zk::dxf;
using zk::AtomicFile;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A group copied out of the reader. The value is an owned string, so it stays intact while the
// reader goes on and reuses its buffer.
struct Read {
    int code;
    std::string value;
    long line;
    bool operator==(const Read&) const = default;
};

// Runs to the end of the input. A DxfError from the reader passes through to the test.
std::vector<Read> readAll(GroupReader& reader) {
    std::vector<Read> out;
    Group g;
    while (reader.next(g)) out.push_back({g.code, std::string(g.value), g.line});
    return out;
}

// Gives each test a temporary folder of its own, so listing the folder shows exactly what the code
// under test left in it.
class DxfFiles : public ::testing::Test {
protected:
    fs::path put(const std::string& name, const std::string& content) {
        fs::path p = dir / name;
        zk::test::writeFile(p, content);
        return p;
    }
    static std::string slurp(const fs::path& p) { return zk::test::readFile(p); }
    // Sorted because a directory iterator promises no order, while the tests compare whole lists.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before dir, which is initialised from its path.
    zk::test::TempDir tmp{"dxf"};
    const fs::path dir = tmp.path;
};

}  // namespace

// Checks mostly the first and last codes of a range, where an off-by-one shows: 59 is still Double
// and 60 already Int16, 369 is a Handle and 370 an Int16. Single codes inside other ranges matter
// too, such as 105, a Handle just above the strings 100 and 102.
TEST(DxfGroupType, FollowsTheReferenceRanges) {
    struct Case {
        int code;
        GroupType type;
    } cases[] = {
        {-5, GroupType::String},  {0, GroupType::String},   {9, GroupType::String},   {10, GroupType::Double},
        {59, GroupType::Double},  {60, GroupType::Int16},   {79, GroupType::Int16},   {80, GroupType::String},
        {90, GroupType::Int32},   {99, GroupType::Int32},   {100, GroupType::String}, {102, GroupType::String},
        {105, GroupType::Handle}, {110, GroupType::Double}, {149, GroupType::Double}, {160, GroupType::Int64},
        {169, GroupType::Int64},  {170, GroupType::Int16},  {210, GroupType::Double}, {239, GroupType::Double},
        {270, GroupType::Int16},  {289, GroupType::Int16},  {290, GroupType::Bool},   {299, GroupType::Bool},
        {300, GroupType::String}, {310, GroupType::Binary}, {319, GroupType::Binary}, {320, GroupType::Handle},
        {369, GroupType::Handle}, {370, GroupType::Int16},  {389, GroupType::Int16},  {390, GroupType::Handle},
        {399, GroupType::Handle}, {400, GroupType::Int16},  {410, GroupType::String}, {420, GroupType::Int32},
        {430, GroupType::String}, {440, GroupType::Int32},  {459, GroupType::Int32},  {460, GroupType::Double},
        {470, GroupType::String}, {480, GroupType::Handle}, {481, GroupType::Handle}, {999, GroupType::String},
        {1000, GroupType::String}, {1004, GroupType::Binary}, {1005, GroupType::Handle}, {1010, GroupType::Double},
        {1059, GroupType::Double}, {1060, GroupType::Int16}, {1070, GroupType::Int16}, {1071, GroupType::Int32},
    };
    for (const Case& c : cases) EXPECT_EQ(groupType(c.code), c.type) << "code " << c.code;
}

TEST(DxfGroupReader, ReadsLinesAsWritten) {
    // BOM, CRLF and LF lines, padded codes, string blanks kept, no final newline.
    std::string text = "\xEF\xBB\xBF  0\r\nSECTION\r\n  2\nHEADER\n 1 \n  two  spaces  \r\n  70\n     5\n0\nEOF";
    // Blanks around a code are dropped (" 1 " is 1), but a value loses just its line ending, so "
    // two  spaces  " and "     5" keep their blanks.
    auto reader = GroupReader::fromMemory(text);
    std::vector<Read> expected = {
        {0, "SECTION", 2}, {2, "HEADER", 4}, {1, "  two  spaces  ", 6}, {70, "     5", 8}, {0, "EOF", 10}};
    EXPECT_EQ(readAll(reader), expected);
    // The offset counts raw bytes, including the byte order mark and the carriage returns, and
    // reaches the full size even without a final newline.
    EXPECT_EQ(reader.offset(), text.size());

    auto empty = GroupReader::fromMemory("");
    Group g;
    // Empty input is a normal end, not an error.
    EXPECT_FALSE(empty.next(g));
}

TEST_F(DxfFiles, FileReaderGivesTheSameGroupsWhateverTheBufferSize) {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        // Value lengths step by 7 modulo 300, so line ends fall at changing places in the buffer.
        // The first value, at i = 0, is empty.
        text += "  0\r\nLINE\r\n  8\n" + std::string(i * 7 % 300, 'a' + i % 26) + "\n 10\n" + std::to_string(i) + ".5\n";
    }
    fs::path file = put("big.dxf", text);
    auto memory = GroupReader::fromMemory(text);
    std::vector<Read> expected = readAll(memory);
    // 200 rounds of three groups. This also makes sure the reference list itself is complete
    // before the file readers are compared with it.
    ASSERT_EQ(expected.size(), 600u);
    // Sizes 1 and 7 are shorter than many lines, so the reader has to join pieces; 1 << 22 holds
    // the whole file at once.
    for (std::size_t buffer : {1, 7, 100, 4096, 1 << 22}) {
        auto reader = GroupReader::openFile(file, {.bufferSize = buffer});
        EXPECT_EQ(reader.size(), text.size());
        EXPECT_EQ(readAll(reader), expected) << "buffer " << buffer;
        EXPECT_EQ(reader.offset(), text.size());
    }
}

// A pipe gives its text in small pieces: groups longer than a read, and lines cut anywhere,
// come out as from memory.
TEST(DxfGroupReader, ReadsAPipeInSmallPiecesAsFromMemory) {
    std::string text = "  0\nSECTION\n  1\n" + std::string(100000, 'L') + "\n 10\n1.5\n";
    for (int i = 0; i < 300; ++i) text += " 70\n" + std::to_string(i) + "\n  1\n" + std::string(i * 13 % 700, 'v') + "\n";
    auto memory = GroupReader::fromMemory(text);
    const std::vector<Read> expected = readAll(memory);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // Writing needs a thread of its own: the text is over 100000 bytes, more than a Linux pipe
    // holds by default, so a single thread would block in write before anything was read.
    std::thread writer([&] {
        // Steps of 777 bytes bear no relation to the line lengths, so pieces end in the middle of
        // codes and values. The thread closes the write end when it is done, because the reader
        // sees the end of a pipe only then.
        for (std::size_t at = 0; at < text.size(); at += 777)
            if (::write(ends[1], text.data() + at, std::min<std::size_t>(777, text.size() - at)) < 0) break;
        ::close(ends[1]);
    });
    {
        // Opening through /proc/self/fd gives the reader a descriptor of its own. ends[0] stays
        // open until after the join, so the writer does not lose its last reader while it is still
        // writing.
        auto reader = GroupReader::openFile("/proc/self/fd/" + std::to_string(ends[0]), {.bufferSize = 64});
        EXPECT_EQ(readAll(reader), expected);
    }
    writer.join();
    ::close(ends[0]);
}

TEST_F(DxfFiles, PushedBackGroupIsReadAgainUnchanged) {
    fs::path file = put("p.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n");
    // With a one-byte buffer the pushed-back value cannot simply be sitting in a large buffer; the
    // reader has to keep it available.
    auto reader = GroupReader::openFile(file, {.bufferSize = 1});
    Group g;
    ASSERT_TRUE(reader.next(g));
    ASSERT_TRUE(reader.next(g));
    reader.pushBack(g);
    // There is room for one group. A second pushBack without a next in between is a programming
    // error, reported as logic_error and not as DxfError, and the group already held must survive
    // it.
    EXPECT_THROW(reader.pushBack(g), std::logic_error);
    Group again;
    ASSERT_TRUE(reader.next(again));
    EXPECT_EQ(again.code, 2);
    EXPECT_EQ(again.value, "ENTITIES");
    // The line number comes back with the group, so errors raised later still point to the right
    // place.
    EXPECT_EQ(again.line, 4);
    ASSERT_TRUE(reader.next(g));
    EXPECT_EQ(g.value, "LINE");
    EXPECT_FALSE(reader.next(g));
}

TEST_F(DxfFiles, OpeningAMissingFileOrAFolderFailsClearly) {
    try {
        GroupReader::openFile(dir / "none.dxf");
        FAIL();
    } catch (const DxfError& e) {
        EXPECT_EQ(e.line, 0);
        EXPECT_NE(std::string(e.what()).find("none.dxf': No such file"), std::string::npos) << e.what();
    }
    // A folder has to be refused when opening, before any group is asked for.
    EXPECT_THROW(GroupReader::openFile(dir), DxfError);
}

TEST(DxfGroupValues, Numbers) {
    auto group = [](int code, std::string_view v) { return Group{.code = code, .value = v, .line = 7, .number = {}}; };
    struct D {
        std::string_view text;
        double value;
    } doubles[] = {{"0.0", 0.0},         {"1", 1.0},         {" -12.5 ", -12.5}, {"1.0E+20", 1e20},
                   {"+3.25", 3.25},      {".5", 0.5},        {"-.5\t", -0.5},    {"4.9406564584124654e-324", 5e-324},
                   {"1.7976931348623157E308", std::numeric_limits<double>::max()}};
    // Compared exactly, not within a tolerance. 4.9406564584124654e-324 and 5e-324 both round to
    // the smallest positive double.
    for (const D& d : doubles) EXPECT_EQ(group(10, d.text).asDouble(), d.value) << d.text;

    // Codes of 16 and 32 bits accept the signed and the unsigned range together: 70 takes -32768
    // to 65535, 90 goes up to 4294967295. A fraction of zero passes, so "256.0" is 256, while
    // "1.5" is refused further down.
    struct I {
        int code;
        std::string_view text;
        std::int64_t value;
    } ints[] = {{70, "     0", 0},          {70, "-32768", -32768},  {70, "65535", 65535}, {70, "+7", 7},
                {62, "256.0", 256},         {90, "-2147483648", INT32_MIN}, {90, "4294967295", 4294967295LL},
                {160, "-9223372036854775808", INT64_MIN}, {160, "9223372036854775807", INT64_MAX},
                {290, "1", 1}};
    for (const I& i : ints) EXPECT_EQ(group(i.code, i.text).asInt(), i.value) << i.code << " " << i.text;
    EXPECT_TRUE(group(290, "1").asBool());
    EXPECT_FALSE(group(290, " 0").asBool());
    EXPECT_EQ(group(5, "1F").asHandle(), 0x1Fu);
    // Sixteen hexadecimal digits, in mixed case, fill the 64 bits of a handle; the seventeen
    // digits among the bad values no longer fit.
    EXPECT_EQ(group(330, "ffffffffFFFFFFFF").asHandle(), UINT64_MAX);

    // Values that need an error instead of a partial result: trailing characters, nan and inf,
    // numbers outside the range of their code, and handles with a sign or a 0x prefix.
    struct Bad {
        int code;
        std::string_view text;
        int kind;  // 0 double, 1 int, 2 handle
    } bad[] = {{10, "", 0},     {10, "abc", 0},    {10, "1.5x", 0},   {10, "nan", 0},  {10, "inf", 0},
               {10, "1e999", 0}, {10, "+-1", 0},   {10, "1 2", 0},    {70, "1.5", 1},  {70, "70000", 1},
               {70, "-32769", 1}, {90, "4294967296", 1}, {160, "9223372036854775808", 1}, {290, "yes", 1},
               {5, "", 2},      {5, "-1", 2},      {5, "0x1F", 2},    {5, "12345678901234567", 2}, {5, "G", 2}};
    for (const Bad& b : bad) {
        Group g = group(b.code, b.text);
        try {
            if (b.kind == 0) g.asDouble();
            else if (b.kind == 1) g.asInt();
            else g.asHandle();
            // Records the failure and goes on, so the remaining values are still tried.
            ADD_FAILURE() << "accepted " << b.code << " '" << b.text << "'";
        } catch (const DxfError& e) {
            EXPECT_EQ(e.line, 7);
            // rfind from position 0 finds the text only at the very start, so this checks that the
            // message begins with the line and the code.
            EXPECT_EQ(std::string(e.what()).rfind("line 7: group code " + std::to_string(b.code), 0), 0u) << e.what();
        }
    }
}

// The reader parses plainly written numbers as it scans; whatever it parsed or left must give
// what the value's text gives, errors included.
TEST_F(DxfFiles, NumbersParsedWhileScanningMatchTheirText) {
    // Mixes plain numbers with ones that are padded, signed, at a limit or malformed, so both ways
    // of converting come up.
    const std::pair<int, std::string_view> values[] = {
        {10, "1.5"},   {10, "-0.0"},      {20, "1e5"},    {30, " 2"},     {40, "+3"},      {10, "1.5x"},
        {10, "nan"},   {10, ""},          {70, "     5"}, {70, "-32768"}, {70, "65535"},   {70, "70000"},
        {70, "1.0"},   {62, "  -7"},      {70, "5 "},     {90, "-"},      {160, "999999999999999999"},
        {160, "9223372036854775807"},     {160, "-9223372036854775808"},  {290, "0"},      {5, "1f"},
        {330, "ABCDEF"}, {330, "ffffffffFFFFFFFF"}, {5, "0"}, {5, "G"},   {5, " 1F"},      {5, "12345678901234567"}};
    std::string text;
    for (const auto& [code, value] : values) text += std::to_string(code) + "\n" + std::string(value) + "\n";
    // Turns a result or an error message into a string, so success and failure can be compared
    // alike. The sign of -0.0 survives, since to_string prints "-0.000000".
    auto outcome = [](const Group& g) -> std::string {
        try {
            // Code 5 is named separately so that it is read as a handle whatever groupType returns
            // for it.
            if (g.code == 5 || groupType(g.code) == GroupType::Handle) return std::to_string(g.asHandle());
            if (groupType(g.code) == GroupType::Double) return std::to_string(g.asDouble());
            return std::to_string(g.asInt());
        } catch (const DxfError& e) {
            return e.what();
        }
    };
    fs::path file = put("numbers.dxf", text);
    // Five bytes split many lines between reads; a mebibyte takes in the whole file at once.
    for (std::size_t buffer : {std::size_t{5}, std::size_t{1} << 20}) {
        auto reader = GroupReader::openFile(file, {.bufferSize = buffer});
        Group g;
        for (const auto& [code, value] : values) {
            ASSERT_TRUE(reader.next(g));
            // The comparison group borrows the line of the group just read, because error messages
            // contain the line and would differ otherwise.
            EXPECT_EQ(outcome(g), outcome(Group{.code = code, .value = value, .line = g.line, .number = {}})) << code << " '" << value << "'";
        }
        EXPECT_FALSE(reader.next(g));
    }
}

// Strings are marked as needing no decoding while they are scanned, on either path (the reading
// thread or the reader's own); a mark on a string that needs it would skip its decoding.
TEST_F(DxfFiles, StringsMarkedPlainOnlyWhenPlainAscii) {
    // The characters that matter are a caret, a backslash and bytes above 0x7F. Some stand after
    // eight or more plain letters, so checking only the start of a value would give a wrong mark.
    // The mark errs on the careful side: \P is left alone by decoding but still counts as not
    // plain. Numeric codes are not marked.
    const struct {
        int code;
        std::string_view value;
        bool plain;
    } cases[] = {
        {1, "LINE", true},       {1, "", true},              {1, "AcDbEntity and more", true},
        {1, "a^Jb", false},      {1, "0123456789^", false},  {1, "\\U+4E2D", false},
        {1, "abcdefgh\\P", false}, {1, "高程", false},       {1, "abcdefghi\xC3\xA9", false},
        {8, "0", true},          {10, "1.5", false},         {70, "5", false}};
    std::string text;
    for (const auto& c : cases) text += std::to_string(c.code) + "\n" + std::string(c.value) + "\n";
    fs::path file = put("plain.dxf", text);
    for (std::size_t buffer : {std::size_t{5}, std::size_t{1} << 20}) {
        auto reader = GroupReader::openFile(file, {.bufferSize = buffer});
        Group g;
        for (const auto& c : cases) {
            ASSERT_TRUE(reader.next(g));
            EXPECT_EQ(g.value, c.value);
            EXPECT_EQ(g.plain, c.plain) << c.code << " '" << c.value << "', buffer " << buffer;
        }
    }
}

// A reader given up before the end of a file stops the thread that reads ahead.
TEST_F(DxfFiles, ReaderLeftBeforeTheEndStopsReadingAhead) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += " 10\n" + std::to_string(i) + ".25\n";
    fs::path file = put("long.dxf", text);
    // Leaves the reader untouched, after one group, part of the way through, and one group before
    // the end. With 1024-byte reads, much of the file is still unread in the early cases.
    for (int stopAfter : {0, 1, 3000, 19999}) {
        // Destroyed at the end of each pass, which is the moment being tested: a read-ahead thread
        // that did not stop would hang the test here.
        auto reader = GroupReader::openFile(file, {.bufferSize = 1024});
        Group g;
        for (int i = 0; i < stopAfter; ++i) {
            ASSERT_TRUE(reader.next(g));
            ASSERT_EQ(g.asDouble(), i + 0.25);
        }
    }
}

TEST_F(DxfFiles, HostileInputsGiveAnErrorOnTheRightLine) {
    struct Case {
        const char* name;
        // Inputs with a NUL byte carry the s suffix; as plain literals they would be cut at the
        // first NUL when converted to a string.
        std::string input;
        std::size_t maxLine;
        // The line at fault. A code without a value is reported at the code's line (3), an
        // overlong value at the value's line (4).
        long line;
        // A part of the message, looked for anywhere after the line prefix.
        const char* message;
    } cases[] = {
        {"code without value", "  0\nSECTION\n 10\n", 64, 3, "group code 10 has no value"},
        {"garbled code", "  0\nSECTION\nabc\nx\n", 64, 3, "expected a group code, found 'abc'"},
        {"empty code line", "  0\nA\n\nB\n", 64, 3, "expected a group code, found an empty line"},
        {"code with junk", "  0\nA\n 10x\n1\n", 64, 3, "expected a group code"},
        {"code too large", "  0\nA\n5000\nx\n", 64, 3, "group code 5000 is out of range"},
        {"code too small", "-6\nx\n", 64, 1, "group code -6 is out of range"},
        {"code overflows int", "99999999999999999999\nx\n", 64, 1, "expected a group code"},
        {"long value line", "  0\nA\n  1\n" + std::string(100, 'v') + "\n", 16, 4, "longer than 16 bytes"},
        {"long line without end", "  0\nA\n  1\n" + std::string(100, 'v'), 16, 4, "longer than 16 bytes"},
        {"long code line", std::string(100, '1') + "\nx\n", 16, 1, "longer than 16 bytes"},
        {"binary DXF", "AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0"s, 64, 1, "binary DXF"},
        {"NUL in value", "  0\nSEC\0TION\n"s, 64, 2, "NUL byte"},
        {"NUL in code", "  0\0\nSECTION\n"s, 64, 1, "NUL byte"},
        {"NUL past the first buffer", "  0\nA\n  1\n" + std::string(30, 'v') + "\0w\n"s, 64, 4, "NUL byte"},
    };
    for (const Case& c : cases) {
        fs::path file = put("hostile.dxf", c.input);
        // Both sources have to report the same line and message, so each input is read from memory
        // and then from a file.
        for (int fromFile = 0; fromFile < 2; ++fromFile) {
            SCOPED_TRACE(std::string(c.name) + (fromFile ? " (file)" : " (memory)"));
            // The buffer of 8 bytes is smaller than either line limit, so a line may outgrow the
            // buffer and still be legal. The limit and the NUL check must therefore work on whole
            // lines, not on single reads.
            ReaderLimits limits{.bufferSize = 8, .maxLine = c.maxLine};
            try {
                auto reader = fromFile ? GroupReader::openFile(file, limits) : GroupReader::fromMemory(c.input, limits);
                Group g;
                // Groups before the faulty one are read normally; the error has to come from one
                // of these calls.
                while (reader.next(g)) {
                }
                ADD_FAILURE() << "no error";
            } catch (const DxfError& e) {
                EXPECT_EQ(e.line, c.line);
                std::string what = e.what();
                EXPECT_EQ(what.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << what;
                EXPECT_NE(what.find(c.message), std::string::npos) << what;
            }
        }
    }
}

// Caret codes are the letter minus 0x40: ^J is 0x4A - 0x40 = 0x0A, a line feed. A caret followed
// by a blank is a plain caret, and one that ends the text stays. In \M+5D7F8 the digit 5 selects
// the same table as ANSI_936 and 2 that of ANSI_950; the unknown 9 leaves the text as it is. \U+
// needs four digits, and two surrogates in a row join: D83D and DE00 give U+1F600, while a lone
// one becomes U+FFFD.
TEST(DxfCodePage, DecodesStringValues) {
    struct Case {
        const char* acadVer;
        const char* codePage;
        // The bytes as they stand in the file, in the encoding of the code page or in UTF-8.
        std::string raw;
        // The expected result in UTF-8. A byte that cannot be decoded turns into U+FFFD and the
        // text around it is kept.
        std::string text;
    } cases[] = {
        {"AC1015", "ANSI_936", "\xD7\xF8\xB1\xEA", "坐标"},
        {"AC1015", "ansi_936", "X\xD7\xF8\xB1\xEA=1", "X坐标=1"},
        {"AC1015", "ANSI_950", "\xA7\xA4\xBC\xD0", "坐標"},
        {"AC1015", "ANSI_932", "\x95\x5C^J", "表\n"},  // a backslash byte inside a double-byte character
        {"AC1015", "ANSI_949", "\xC1\xC2\xC7\xA5", "좌표"},
        {"AC1015", "ANSI_1252", "caf\xE9", "café"},
        {"AC1015", "ANSI_1251", "\xCA\xEE\xEE\xF0\xE4", "Коорд"},
        {"AC1015", "ANSI_1258", "\xE0", "à"},  // held back by the stateful converter until the end
        {"AC1015", "DOS437", "\x82", "é"},
        {"AC1015", "ANSI_936", "\xD7\xF8\xFF", "坐\uFFFD"},
        {"AC1015", "ANSI_936", "\xD7", "\uFFFD"},
        {"AC1015", "NO_SUCH_PAGE", "caf\xE9", "café"},
        // R2007 and later are UTF-8 whatever $DWGCODEPAGE says.
        {"AC1024", "ANSI_936", "坐标", "坐标"},
        {"AC1021", "ANSI_1252", "a\xC3", "a\uFFFD"},
        {"AC1032", "", "\U0001F600é", "\U0001F600é"},
        {"AC1032", "", "\xC0\xAF", "\uFFFD\uFFFD"},                // overlong
        {"AC1032", "", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},    // surrogate
        {"AC1032", "", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        // Escapes and carets.
        {"AC1015", "ANSI_1252", "\\U+5750\\U+6807", "坐标"},
        {"AC1015", "ANSI_936", "\\U+5750\xB1\xEA", "坐标"},
        {"AC1024", "ANSI_1252", "\\U+d83d\\U+DE00!", "\U0001F600!"},
        {"AC1024", "ANSI_1252", "\\U+D83Dx", "\uFFFDx"},
        {"AC1015", "ANSI_1252", "\\M+5D7F8\\M+2BCD0", "坐標"},
        {"AC1015", "ANSI_1252", "\\U+57 \\U+ \\M+9D7F8 \\u+5750 \\P", "\\U+57 \\U+ \\M+9D7F8 \\u+5750 \\P"},
        {"AC1015", "ANSI_1252", "a^Jb^Mc^Id^ e^@f", "a\nb\rc\td^e"s + '\0' + "f"},
        {"AC1015", "ANSI_1252", "x^ ^a^", "x^^a^"},
        {"AC1024", "ANSI_1252", "\\S1^ 2;", "\\S1^2;"},
    };
    for (const Case& c : cases) {
        Group g{.code = 1, .value = c.raw, .line = 1, .number = {}};
        CodePage cp = CodePage::forDrawing(c.acadVer, c.codePage);
        // The group holds only a pointer, so the code page must live at least as long as the group
        // is asked for strings.
        g.codePage = &cp;
        EXPECT_EQ(g.asString(), c.text) << c.acadVer << " " << c.codePage << " '" << c.raw << "'";
    }
    EXPECT_TRUE(CodePage("ANSI_936").known());
    // An unknown name is no error: the case above still decodes "caf\xE9" as Western text. known()
    // is how a caller can tell the difference.
    EXPECT_FALSE(CodePage("NO_SUCH_PAGE").known());
    // The version decides before the name does: AC1027 is UTF-8 although ANSI_936 is given, AC1018
    // is not.
    EXPECT_TRUE(CodePage::forDrawing("AC1027", "ANSI_936").isUtf8());
    EXPECT_FALSE(CodePage::forDrawing("AC1018", "ANSI_936").isUtf8());
}

TEST(DxfCodePage, ReaderSwitchesCodePage) {
    // The same two bytes twice: 0xD7 and 0xF8 are two characters in ANSI_1252 and one in ANSI_936,
    // so the result shows which table was in use.
    std::string text = "  1\n\xD7\xF8\n  1\n\xD7\xF8\n";
    auto reader = GroupReader::fromMemory(text);
    Group g;
    ASSERT_TRUE(reader.next(g));
    EXPECT_EQ(g.asString(), "×ø");  // ANSI_1252 until told otherwise
    // Applies to the groups read from here on, which lets a caller switch once the header has
    // named the code page.
    reader.setCodePage(CodePage("ANSI_936"));
    ASSERT_TRUE(reader.next(g));
    EXPECT_EQ(g.asString(), "坐");
}

// Codes are right-aligned to three places, a whole double keeps a ".0", and handles are written in
// capital hexadecimal without leading zeros.
TEST_F(DxfFiles, WriterLaysOutGroupsAsAutoCad) {
    fs::path file = dir / "out.dxf";
    GroupWriter w(file);
    w.write(0, "SECTION");
    w.writeDouble(10, 1.0);
    w.writeDouble(20, -0.25);
    w.writeDouble(40, 1e20);
    w.writeInt(70, -3);
    w.writeHandle(5, 0xABCDEF);
    w.writeBool(290, true);
    w.write(100, "AcDbEntity");
    // A line feed inside a value would start a new line and shift the pairs of code and value
    // after it, so it is written as ^J. A real caret becomes a caret and a blank, so that reading
    // does not take it for such a code.
    w.write(1001, "a\nb^c");
    w.write(-4, "");
    const std::uint8_t bytes[] = {0x00, 0x0A, 0x5E, 0xAB, 0xFF};
    w.writeBinary(310, bytes, sizeof bytes);
    // No bytes still give a value line, an empty one; leaving it out would make the next code be
    // read as this value.
    w.writeBinary(1004, bytes, 0);
    // Nothing appears under the target name before this call.
    w.commit();
    EXPECT_EQ(slurp(file),
              "  0\nSECTION\n 10\n1.0\n 20\n-0.25\n 40\n1e+20\n 70\n-3\n  5\nABCDEF\n290\n1\n"
              "100\nAcDbEntity\n1001\na^Jb^ c\n -4\n\n310\n000A5EABFF\n1004\n\n");
}

TEST_F(DxfFiles, WrittenGroupsReadBackUnchanged) {
    // Picks strings whose blanks, line breaks, control characters or carets could be lost on the
    // way. The one of three million characters is far longer than the 64 KiB buffer used for
    // reading back.
    std::vector<std::string> strings = {"",     "  lead and trail  ", "坐标标注", "line\nbreak\r\n", "tab\there",
                                        "^",    "^J literal",         "\x01\x1f", std::string(3'000'000, 'L'),
                                        "a\\U+5750"};
    std::vector<double> doubles = {0.0, -0.0, 1.0, 0.1, -1e-300, 5e-324, 1e300, std::numbers::pi, 123456789.125,
                                   std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    std::mt19937_64 rng(42);
    while (doubles.size() < 20000) {
        // Random bit patterns spread over the whole range of exponents, unlike random values from
        // an interval. The fixed seed gives the same numbers on each run. Infinities and NaNs are
        // dropped, since the writer refuses them.
        double d = std::bit_cast<double>(rng());
        if (std::isfinite(d)) doubles.push_back(d);
    }
    std::vector<std::int64_t> ints = {0, -1, INT64_MIN, INT64_MAX};
    std::vector<std::uint64_t> handles = {0, 0x1F, UINT64_MAX};

    fs::path file = dir / "round.dxf";
    GroupWriter w(file);
    for (const auto& s : strings) w.write(1, s);
    for (double d : doubles) w.writeDouble(10, d);
    for (auto i : ints) w.writeInt(160, i);
    for (auto h : handles) w.writeHandle(330, h);
    w.writeBool(290, false);
    w.writeBool(290, true);
    w.commit();

    auto reader = GroupReader::openFile(file, {.bufferSize = 1 << 16});
    // The file has no header to announce its encoding and the reader starts with ANSI_1252, which
    // would garble the Chinese string.
    reader.setCodePage(CodePage::utf8());
    Group g;
    for (const auto& s : strings) {
        ASSERT_TRUE(reader.next(g));
        // "\U+5750" written by itself reads back as the character, as AutoCAD reads it.
        EXPECT_EQ(g.asString(), s == "a\\U+5750" ? "a坐" : s);
    }
    for (double d : doubles) {
        ASSERT_TRUE(reader.next(g));
        // Compares bits, so -0.0 differs from 0.0 and the last digit counts: the written text has
        // to be exact enough to give back the same double.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(g.asDouble()), std::bit_cast<std::uint64_t>(d)) << g.value;
    }
    for (auto i : ints) {
        ASSERT_TRUE(reader.next(g));
        EXPECT_EQ(g.asInt(), i);
    }
    for (auto h : handles) {
        ASSERT_TRUE(reader.next(g));
        EXPECT_EQ(g.asHandle(), h);
    }
    ASSERT_TRUE(reader.next(g));
    EXPECT_FALSE(g.asBool());
    ASSERT_TRUE(reader.next(g));
    EXPECT_TRUE(g.asBool());
    // Nothing may follow the last group, so no value was split in two on writing.
    EXPECT_FALSE(reader.next(g));
}

TEST_F(DxfFiles, WriterRefusesNonFiniteNumbersAndLeavesTheFile) {
    fs::path file = put("keep.dxf", "old");
    {
        // Left without a commit at the end of this block. The checks after it rely on the
        // destructor having removed the temporary and left the target alone.
        GroupWriter w(file);
        w.write(0, "SECTION");
        EXPECT_THROW(w.writeDouble(10, std::nan("")), DxfError);
        EXPECT_THROW(w.writeDouble(10, -INFINITY), DxfError);
        // An invalid code is a mistake of the caller and gets invalid_argument; a number that DXF
        // cannot hold is a DxfError.
        EXPECT_THROW(w.write(5000, "x"), std::invalid_argument);
    }
    EXPECT_EQ(slurp(file), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.dxf"});
}

TEST_F(DxfFiles, AtomicFileReplacesOnCommitOnly) {
    fs::path file = put("settings.ini", "old");
    ::chmod(file.c_str(), 0640);
    {
        AtomicFile f(file);
        f.write("new ");
        f.write("content");
        // New content collects in a temporary file, so until the commit other programs still see
        // the old file.
        EXPECT_EQ(slurp(file), "old");
        f.commit();
        EXPECT_FALSE(f.isOpen());
    }
    EXPECT_EQ(slurp(file), "new content");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The replacement is a new file, so it must take over the permissions of the old one. The mask
    // removes the file type bits from the mode.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    {
        // Goes out of scope without a commit, which throws the content away; the listing below
        // shows that no temporary stays behind.
        AtomicFile f(file);
        f.write("discarded");
    }
    EXPECT_EQ(slurp(file), "new content");
    EXPECT_EQ(entries(), std::vector<std::string>{"settings.ini"});
}

// Saving through a link (to a file elsewhere, or a link to a link) replaces the file it
// names and keeps the links; a dangling link gets its file made.
TEST_F(DxfFiles, AtomicFileWritesThroughSymbolicLinks) {
    fs::create_directory(dir / "store");
    put("store/real.dxf", "old");
    fs::create_symlink("store/real.dxf", dir / "link.dxf");
    fs::create_symlink(dir / "link.dxf", dir / "link2.dxf");
    // A relative link target counts from the folder of the link, so this one names a file inside
    // store, and that is where it has to be made.
    fs::create_symlink("store/missing.dxf", dir / "dangling.dxf");
    for (const char* name : {"link.dxf", "link2.dxf", "dangling.dxf"}) {
        AtomicFile f(dir / name);
        f.write(name);
        f.commit();
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
        EXPECT_EQ(slurp(dir / name), name);
    }
    // link.dxf and link2.dxf lead to the same file. The loop writes link2.dxf second, so its text
    // remains.
    EXPECT_EQ(slurp(dir / "store/real.dxf"), "link2.dxf");
    EXPECT_EQ(slurp(dir / "store/missing.dxf"), "dangling.dxf");
    EXPECT_EQ(entries(), (std::vector<std::string>{"dangling.dxf", "link.dxf", "link2.dxf", "store"}));
}

// A device or a pipe cannot be replaced by a file (as root, /dev/null would become one): it is
// written to as it is.
TEST_F(DxfFiles, AtomicFileWritesToDevicesAndPipesAsTheyAre) {
    // A null device of our own (making one needs root): a failure must not break /dev/null.
    const fs::path device = dir / "null";
    // Device 1, 3 is the null device on Linux. Without the right to make one, this part is skipped
    // and the pipe part still runs.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        AtomicFile f(device);
        f.write("nothing");
        f.commit();
        struct stat st {};
        ASSERT_EQ(::stat(device.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        // Removed so that the check for an empty folder at the end holds whether or not the device
        // could be made.
        fs::remove(device);
    }

    int ends[2];
    // The few bytes written here fit into the pipe's buffer, so unlike a long text they need no
    // second thread to read them.
    ASSERT_EQ(::pipe(ends), 0);
    {
        AtomicFile f("/proc/self/fd/" + std::to_string(ends[1]));
        f.write("through ");
        f.write("the pipe");
        f.commit();
    }
    ::close(ends[1]);
    char got[64] = {};
    // "through " and "the pipe" are eight bytes each. The read leaves the last byte of the zeroed
    // buffer alone, so the text stays terminated.
    EXPECT_EQ(::read(ends[0], got, sizeof got - 1), 16);
    EXPECT_STREQ(got, "through the pipe");
    ::close(ends[0]);
    EXPECT_TRUE(entries().empty());
}

// A save killed mid-way leaves its temporary behind; the next save of that file removes it, but
// not a temporary a live save holds, nor files of other names.
TEST_F(DxfFiles, AtomicFileRemovesStaleTemporariesOfItsTarget) {
    put("plan.dxf", "old");
    // The names of the first two end in six letters or digits after "saving-", and those go.
    // "a-b-c" does not have that form, and the backup and other.dxf names belong to something
    // else. "live01" has the form too, so only the lock taken below protects it.
    for (const char* name : {".plan.dxf.saving-aB3xY9", ".plan.dxf.saving-Q1w2E3", ".plan.dxf.backup",
                             ".plan.dxf.saving-a-b-c", ".other.dxf.saving-aB3xY9", ".plan.dxf.saving-live01"})
        put(name, "left");
    const int live = ::open((dir / ".plan.dxf.saving-live01").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    // flock locks belong to the open file, not to the process, so a lock taken through this
    // descriptor also holds against the AtomicFile opened in the same process.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    {
        AtomicFile f(dir / "plan.dxf");
        f.write("new");
        f.commit();
    }
    ::close(live);
    EXPECT_EQ(slurp(dir / "plan.dxf"), "new");
    EXPECT_EQ(entries(), (std::vector<std::string>{".other.dxf.saving-aB3xY9", ".plan.dxf.backup",
                                                   ".plan.dxf.saving-a-b-c", ".plan.dxf.saving-live01", "plan.dxf"}));
}

// A read-only file is not replaced (the folder would let a rename do it).
TEST_F(DxfFiles, AtomicFileRefusesReadOnlyTargets) {
    fs::path file = put("frozen.dxf", "old");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    fs::create_symlink("frozen.dxf", dir / "link.dxf");
    for (const char* name : {"frozen.dxf", "link.dxf"}) {
        try {
            // The refusal has to come when opening, before a caller spends time writing a drawing
            // that could not be saved.
            AtomicFile f(dir / name);
            ADD_FAILURE() << "opened a read-only file";
        } catch (const std::system_error& e) {
            // Through a link the message names the path the caller gave, link.dxf, although the
            // read-only file is the one behind it.
            EXPECT_EQ(std::string(e.what()), "cannot replace the read-only file '" + (dir / name).string() +
                                                 "': " + std::strerror(EACCES));
        }
    }
    EXPECT_EQ(slurp(file), "old");
    EXPECT_EQ(entries(), (std::vector<std::string>{"frozen.dxf", "link.dxf"}));
}

TEST_F(DxfFiles, AtomicFileFailuresKeepTheOldFile) {
    fs::path file = put("drawing.dxf", "old");
    // A write beyond the process's file size limit fails with EFBIG, even for root.
    {
        struct sigaction ignore {}, previous {};
        // By default SIGXFSZ ends the process. With the signal ignored, the write returns EFBIG
        // instead, and the error path can run.
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &previous);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tiny = saved;
        // Lowers the soft limit only; the hard limit stays, so the saved value can be put back
        // afterwards.
        tiny.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        // Collected here and compared after the limit is restored, because the limit covers the
        // whole process, including what the test framework may write to files.
        std::string message;
        try {
            GroupWriter w(file);
            // A group takes at least 8 bytes (" 10" and "0.0" with their newlines), so the total
            // passes 800000 bytes. Buffering decides whether the error comes from a write or from
            // the commit; both are inside the try.
            for (int i = 0; i < 100000; ++i) w.writeDouble(10, i);
            w.commit();
        } catch (const std::system_error& e) {
            message = e.what();
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::sigaction(SIGXFSZ, &previous, nullptr);
        // The message names the target the user knows, not the temporary that the bytes were going
        // to.
        EXPECT_EQ(message, "cannot write '" + file.string() + "': " + std::strerror(EFBIG));
        EXPECT_EQ(slurp(file), "old");
        EXPECT_EQ(entries(), std::vector<std::string>{"drawing.dxf"});
    }
    // The rename fails when the target is a folder with files in it.
    {
        fs::create_directory(dir / "folder");
        put("folder/inside", "x");
        // Opening for a folder succeeds; the conflict shows only when the commit tries to replace
        // it.
        AtomicFile f(dir / "folder");
        f.write("data");
        try {
            f.commit();
            ADD_FAILURE() << "replaced a folder";
        } catch (const std::system_error& e) {
            // Checks the start of the message only, leaving out the system's own reason after the
            // colon.
            EXPECT_NE(std::string(e.what()).find("cannot replace '" + (dir / "folder").string() + "': "),
                      std::string::npos)
                << e.what();
        }
        EXPECT_TRUE(fs::is_directory(dir / "folder"));
        // f still exists at this point, so a failed commit must have removed the temporary by
        // itself and not left that to the destructor.
        EXPECT_EQ(entries(), (std::vector<std::string>{"drawing.dxf", "folder"}));
    }
    // No temporary can be made when the parent is a regular file.
    try {
        AtomicFile f(dir / "drawing.dxf" / "x.dxf");
        ADD_FAILURE() << "opened under a regular file";
    } catch (const std::system_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "cannot create '" + (dir / "drawing.dxf" / "x.dxf").string() + "': " + std::strerror(ENOTDIR));
    }
    EXPECT_EQ(slurp(file), "old");
}

// Messages quote file content as a user can read it: Chinese text as it is, bytes that are not
// UTF-8 and control characters escaped, at most 40 characters.
TEST(QuotedValue, ShowsTextAndEscapesTheRest) {
    // The limit of 40 counts characters, not bytes: 20 letters and 20 Chinese characters take 80
    // bytes and are shown whole. The last case has 42 characters and loses 2, and a cut must not
    // split a character. Forty-one letters become forty and three dots. An empty value is
    // described in words, without quotes.
    const struct {
        std::string value, quoted;
    } cases[] = {
        {"", "an empty line"},
        {"north", "'north'"},
        {"坐标 X", "'坐标 X'"},
        {"\xD7\xF8\xB1\xEA", "'\\xD7\\xF8\\xB1\\xEA'"},  // GBK bytes
        {"a\tb\x7F", "'a\\x09b\\x7F'"},
        {"\xE5\x9D", "'\\xE5\\x9D'"},  // a sequence cut short
        {std::string(40, 'x') + "y", "'" + std::string(40, 'x') + "...'"},
        {std::string(20, 'x') + "坐标坐标坐标坐标坐标坐标坐标坐标坐标坐标坐标", "'" + std::string(20, 'x') +
                                                              "坐标坐标坐标坐标坐标坐标坐标坐标坐标坐标...'"},
    };
    for (const auto& c : cases) EXPECT_EQ(quotedValue(c.value), c.quoted) << c.value;
}
