// zelkova convert and dump as users run them: exit statuses, messages, what is written.
#include <gtest/gtest.h>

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

Outcome run(const TempDir& dir, const std::string& args) {
    const std::string cmd = zelkova().string() + " " + args + " >" + (dir / "out.txt").string() + " 2>" +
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

TEST_F(Cli, RunWhoseSaveFailsKeepsTheWorkInARecoveryFile) {
    writeFile(dir / "in.dxf", kDrawing);
    writeFile(dir / "script.txt", "LINE\n0,0\n7,7\n\n");
    std::filesystem::create_directory(dir / "out.dxf");  // a folder cannot be replaced by the drawing
    Outcome r = run(dir, "run " + (dir / "in.dxf").string() + " -s " + (dir / "script.txt").string() + " -o " +
                             (dir / "out.dxf").string() + " --no-module");
    EXPECT_EQ(r.status, 1) << r.err;
    const std::string kept = (dir / "out_recover.dxf").string();
    EXPECT_NE(r.err.find("the drawing is kept in " + kept), std::string::npos) << r.err;
    auto db = readText(readFile(kept));
    EXPECT_NE(objectAt(*db, 0x2A), nullptr);
    EXPECT_NE(readFile(kept).find("\n7.0\n"), std::string::npos) << "the script's line is not in the recovery file";
}

TEST_F(Cli, WhatTheReaderMendedIsToldWithItsLine) {
    writeFile(dir / "in.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n30\n8\n0\n370\n7777\n10\n0\n20\n0\n11\n1\n21\n1\n"
                              "0\nENDSEC\n0\nEOF\n");
    writeFile(dir / "script.txt", "");
    for (const std::string& args : {"convert " + (dir / "in.dxf").string() + " " + (dir / "out.dxf").string(),
                                    "run " + (dir / "in.dxf").string() + " -s " + (dir / "script.txt").string() +
                                        " --no-module"}) {
        Outcome r = run(dir, args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("in.dxf: line 12: group code 370: 7777 is not a line weight"), std::string::npos) << r.err;
    }
}
