// zelkova convert and dump as users run them: exit statuses, messages, what is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>

#include "DxfTestSupport.h"

using namespace zk::test;

namespace {

std::filesystem::path zelkova() {
#ifdef ZK_ZELKOVA
    return ZK_ZELKOVA;
#else
    return {};
#endif
}

struct Outcome {
    int status;
    std::string out, err;
};

// env: variables set for the run, as "NAME=value ".
Outcome run(const TempDir& dir, const std::string& args, const std::string& env = "") {
    const std::string cmd = env + zelkova().string() + " " + args + " >" + (dir / "out.txt").string() + " 2>" +
                            (dir / "err.txt").string();
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir / "out.txt"), readFile(dir / "err.txt")};
}

const char* kDrawing =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n8\nWALLS\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n"
    "0\nCIRCLE\n5\n2B\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n0\nENDSEC\n0\nEOF\n";

}  // namespace

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(zelkova())) GTEST_SKIP() << "zelkova is not built";
    }
    TempDir dir;
};

TEST_F(Cli, ConvertWritesTheDrawing) {
    writeFile(dir / "in.dxf", kDrawing);
    Outcome r = run(dir, "convert " + (dir / "in.dxf").string() + " " + (dir / "out.dxf").string());
    EXPECT_EQ(r.status, 0) << r.err;
    auto db = readText(readFile(dir / "out.dxf"));
    EXPECT_NE(objectAt(*db, 0x2A), nullptr);
    EXPECT_NE(objectAt(*db, 0x2B), nullptr);
}

// The example drawing's 5 annotations and 6 elevation marks (3 filled), in plain entities.
TEST_F(Cli, ConvertExplodeWritesAnnotationsAsLinesTextsAndHatches) {
    const std::filesystem::path in = std::filesystem::path(std::getenv("ZK_SOURCE_DIR")) / "examples/annotations.dxf";
    const std::string registry = "ZELKOVA_REGISTRY=" + (dir / "registry.ini").string() + " ";
    Outcome plain = run(dir, "convert " + in.string() + " " + (dir / "plain.dxf").string(), registry);
    ASSERT_EQ(plain.status, 0) << plain.err;
    Outcome r = run(dir, "convert " + in.string() + " " + (dir / "out.dxf").string() + " --explode", registry);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto before = groupsOf(readFile(dir / "plain.dxf")), after = groupsOf(readFile(dir / "out.dxf"));
    const auto count = [](const std::vector<Group>& groups, const char* type) {
        return std::count(groups.begin(), groups.end(), Group{0, type});
    };
    EXPECT_EQ(count(before, "AcDbCoordinate"), 5);
    EXPECT_EQ(count(before, "AcDbElevation"), 6);
    // Written by the module's classes, the plain copy carries their graphics (92, the size).
    int withGraphics = 0;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (*it != Group{0, "AcDbCoordinate"} && *it != Group{0, "AcDbElevation"}) continue;
        const auto end = std::find_if(it + 1, before.end(), [](const Group& g) { return g.first == 0; });
        withGraphics += std::find_if(it, end, [](const Group& g) { return g.first == 92; }) != end;
    }
    EXPECT_EQ(withGraphics, 11);
    EXPECT_EQ(count(after, "AcDbCoordinate") + count(after, "AcDbElevation"), 0);
    EXPECT_EQ(count(after, "LINE"), count(before, "LINE") + 5 * 2 + 6 * 3);
    EXPECT_EQ(count(after, "TEXT"), count(before, "TEXT") + 5 * 2 + 6);
    EXPECT_EQ(count(after, "HATCH"), count(before, "HATCH") + 3);
}

TEST_F(Cli, ConvertExplodeWithoutTheModuleWritesNothing) {
    writeFile(dir / "in.dxf", kDrawing);
    std::filesystem::create_directory(dir / "no-modules");
    Outcome r = run(dir, "convert " + (dir / "in.dxf").string() + " " + (dir / "out.dxf").string() + " --explode",
                    "ZELKOVA_MODULE_PATH=" + (dir / "no-modules").string() + " ");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--explode needs the Zelkova module"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dxf"));
}

TEST_F(Cli, UnreadableInputIsReportedWithItsLineAndNothingIsWritten) {
    writeFile(dir / "bad.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnorth\n0\nENDSEC\n0\nEOF\n");
    writeFile(dir / "out.dxf", "before");
    const std::string bad = (dir / "bad.dxf").string();
    Outcome r = run(dir, "convert " + bad + " " + (dir / "out.dxf").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zelkova: cannot read " + bad + ": line 8: group code 10: expected a number, found 'north'\n");
    EXPECT_EQ(readFile(dir / "out.dxf"), "before");
    Outcome missing = run(dir, "convert " + (dir / "none.dxf").string() + " " + (dir / "o2.dxf").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err.rfind("zelkova: cannot read " + (dir / "none.dxf").string() + ": cannot open", 0), 0u)
        << missing.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "o2.dxf"));
}

TEST_F(Cli, BadUsageExitsWithTwo) {
    EXPECT_EQ(run(dir, "convert only-one.dxf").status, 2);
    EXPECT_EQ(run(dir, "dump").status, 2);
    EXPECT_EQ(run(dir, "no-such-command").status, 2);
}

TEST_F(Cli, DumpTellsWhatWasRead) {
    writeFile(dir / "in.dxf", kDrawing);
    Outcome r = run(dir, "dump " + (dir / "in.dxf").string());
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* part : {"version      AC1015", "code page    ANSI_1252", "model space 2", "LINE", "CIRCLE",
                             "WALLS", "Standard", "*Model_Space", "LINE 2A layer WALLS: 10=(1,2,0) 11=(3,4,0)"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}
