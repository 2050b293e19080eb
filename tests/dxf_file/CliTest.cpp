// zelkova convert and dump as users run them: exit statuses, messages, what is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>

#include "DxfTestSupport.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/DbStub.h"
#include "db/SymbolLookup.h"
#include "rx/AcRxClass.h"

using namespace zk::test;

namespace {

// Empty when the build defines no ZK_ZELKOVA. An empty path never exists, so Cli::SetUp then skips
// the tests instead of running a command with no program in it.
std::filesystem::path zelkova() {
#ifdef ZK_ZELKOVA
    return ZK_ZELKOVA;
#else
    return {};
#endif
}

struct Outcome {
    // The program's exit status as the shell passes it on, or -1 when the shell itself did not
    // exit normally.
    int status;
    std::string out, err;
};

// env: variables set for the run, as "NAME=value ".
Outcome run(const TempDir& dir, const std::string& args, const std::string& env = "") {
    // The shell parses this line, so args and env go in unquoted and must already be split by
    // spaces. env stands before the program as a shell assignment, which is why it must end in a
    // space: without it the value would run into the program's path. Both output files are
    // overwritten by the next run in the same directory, so Outcome keeps their text.
    const std::string cmd = env + zelkova().string() + " " + args + " >" + (dir / "out.txt").string() + " 2>" +
                            (dir / "err.txt").string();
    // system() returns a wait status, not the exit status: on Linux an exit with 2 comes back as
    // 512, which WEXITSTATUS turns into 2 again.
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
    const std::filesystem::path in = sourcePath("examples/annotations.dxf");
    const std::string registry = "ZELKOVA_REGISTRY=" + (dir / "registry.ini").string() + " ";
    // The same input without --explode is the baseline. The later checks compare differences
    // against it, so lines, texts and hatches already in the example do not disturb the counts.
    Outcome plain = run(dir, "convert " + in.string() + " " + (dir / "plain.dxf").string(), registry);
    ASSERT_EQ(plain.status, 0) << plain.err;
    Outcome r = run(dir, "convert " + in.string() + " " + (dir / "out.dxf").string() + " --explode", registry);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto before = groupsOf(readFile(dir / "plain.dxf")), after = groupsOf(readFile(dir / "out.dxf"));
    // Only a group with code 0 starts an entity, so a class name that appears as the value of
    // another code is not counted.
    const auto count = [](const std::vector<Group>& groups, const char* type) {
        return std::count(groups.begin(), groups.end(), Group{0, type});
    };
    EXPECT_EQ(count(before, "AcDbCoordinate"), 5);
    EXPECT_EQ(count(before, "AcDbElevation"), 6);
    // Written by the module's classes, the plain copy carries their graphics (92, the size).
    int withGraphics = 0;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (*it != Group{0, "AcDbCoordinate"} && *it != Group{0, "AcDbElevation"}) continue;
        // The search starts one past it, because it is itself a code 0 group and would end the
        // record at once. The record runs to the next code 0, and a 92 inside it adds one, however
        // many there are.
        const auto end = std::find_if(it + 1, before.end(), [](const Group& g) { return g.first == 0; });
        withGraphics += std::find_if(it, end, [](const Group& g) { return g.first == 92; }) != end;
    }
    EXPECT_EQ(withGraphics, 11);
    EXPECT_EQ(count(after, "AcDbCoordinate") + count(after, "AcDbElevation"), 0);
    // Each annotation gives 2 lines and 2 texts, each mark 3 lines and 1 text: 10 + 18 = 28 more
    // lines, 10 + 6 = 16 more texts. Only the 3 filled marks add a hatch.
    EXPECT_EQ(count(after, "LINE"), count(before, "LINE") + 5 * 2 + 6 * 3);
    EXPECT_EQ(count(after, "TEXT"), count(before, "TEXT") + 5 * 2 + 6);
    EXPECT_EQ(count(after, "HATCH"), count(before, "HATCH") + 3);
}

// A filled mark in a block: its pieces, the fill included, stay in the block.
TEST_F(Cli, ConvertExplodeKeepsThePiecesInTheBlockOfTheEntity) {
    writeFile(dir / "in.dxf",
              "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nMARKS\n70\n0\n10\n0\n20\n0\n30\n0\n3\nMARKS\n"
              "0\nAcDbElevation\n100\nAcDbEntity\n8\n0\n100\nAcDbElevation\n10\n10\n20\n20\n30\n0\n"
              "11\n8.5\n21\n22.6\n31\n0\n12\n11.5\n22\n22.6\n32\n0\n13\n22.5\n23\n22.6\n33\n0\n"
              "1\n36.250\n40\n3.0\n70\n25\n71\n6\n290\n1\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
              "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nMARKS\n10\n100\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n");
    Outcome r = run(dir, "convert " + (dir / "in.dxf").string() + " " + (dir / "out.dxf").string() + " --explode",
                    "ZELKOVA_REGISTRY=" + (dir / "registry.ini").string() + " ");
    ASSERT_EQ(r.status, 0) << r.err;
    auto db = readText(readFile(dir / "out.dxf"));
    // The class names of the block's entities that are not erased, sorted so that the comparison
    // does not depend on the order of the pieces.
    const auto kinds = [&](AcDbObjectId blockId) {
        std::vector<std::string> out;
        for (const auto& id : AcDbBlockTableRecord::cast(blockId.stub()->obj)->entityIds())
            if (!id.stub()->erased) out.push_back(zk::wideToUtf8(id.stub()->obj->isA()->name()));
        std::sort(out.begin(), out.end());
        return out;
    };
    // The insert must be alone here: a piece put into model space instead of the block would show
    // up as an extra name.
    EXPECT_EQ(kinds(db->modelSpaceId()), std::vector<std::string>{"AcDbBlockReference"});
    const AcDbObjectId marks = zk::db::recordByName(db.get(), AcDbDatabase::kBlock, L"MARKS", false);
    // Stops the test before kinds() follows the id to its object.
    ASSERT_FALSE(marks.isNull());
    // The extra parentheses keep the macro from taking the commas in the braces as separators of
    // its arguments.
    EXPECT_EQ(kinds(marks), (std::vector<std::string>{"AcDbHatch", "AcDbLine", "AcDbLine", "AcDbLine", "AcDbText"}));
}

TEST_F(Cli, ConvertExplodeWithoutTheModuleWritesNothing) {
    writeFile(dir / "in.dxf", kDrawing);
    // An existing but empty folder as module path, so there is no module to find in it.
    std::filesystem::create_directory(dir / "no-modules");
    Outcome r = run(dir, "convert " + (dir / "in.dxf").string() + " " + (dir / "out.dxf").string() + " --explode",
                    "ZELKOVA_MODULE_PATH=" + (dir / "no-modules").string() + " ");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--explode needs the Zelkova module"), std::string::npos) << r.err;
    // A drawing left unexploded must not be written in place of the one asked for.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dxf"));
}

TEST_F(Cli, UnreadableInputIsReportedWithItsLineAndNothingIsWritten) {
    writeFile(dir / "bad.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnorth\n0\nENDSEC\n0\nEOF\n");
    // Existing content at the target shows that a failed read leaves the old file as it was, not
    // just that no new one appears.
    writeFile(dir / "out.dxf", "before");
    const std::string bad = (dir / "bad.dxf").string();
    Outcome r = run(dir, "convert " + bad + " " + (dir / "out.dxf").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zelkova: cannot read " + bad + ": line 8: group code 10: expected a number, found 'north'\n");
    EXPECT_EQ(readFile(dir / "out.dxf"), "before");
    Outcome missing = run(dir, "convert " + (dir / "none.dxf").string() + " " + (dir / "o2.dxf").string());
    EXPECT_EQ(missing.status, 1);
    // rfind with position 0 matches only at the start of the text, so what follows "cannot open"
    // is left unchecked.
    EXPECT_EQ(missing.err.rfind("zelkova: cannot read " + (dir / "none.dxf").string() + ": cannot open", 0), 0u)
        << missing.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "o2.dxf"));
}

// convert and run read and write through one path: the same warning for a mended value, the
// same message when the drawing cannot be written.
TEST_F(Cli, ConvertAndRunTellReadWarningsAndWriteFailuresAlike) {
    const std::string in = (dir / "in.dxf").string(), taken = (dir / "taken.dxf").string();
    writeFile(in, std::string(kDrawing).replace(std::string(kDrawing).find("8\nWALLS\n"), 9, "8\nWALLS\n370\n7\n"));
    writeFile(dir / "script.txt", "");
    // A folder at the target path lets reading succeed and makes only the writing fail.
    std::filesystem::create_directory(taken);
    Outcome converted = run(dir, "convert " + in + " " + taken);
    Outcome ran = run(dir, "run " + in + " -s " + (dir / "script.txt").string() + " -o " + taken + " --no-module");
    EXPECT_EQ(converted.status, 1);
    EXPECT_EQ(ran.status, 1);
    const std::string warning = "zelkova: " + in + ": line ";
    const std::string failure = "zelkova: cannot write " + taken + ": ";
    for (const Outcome* r : {&converted, &ran}) {
        EXPECT_EQ(r->err.rfind(warning, 0), 0u) << r->err;
        EXPECT_NE(r->err.find("\n" + failure), std::string::npos) << r->err;
    }
    // The text up to the second newline, or all of it when there are fewer: "a\nb\nc" gives
    // "a\nb". Only the warning and the failure are compared, since run also tells where it keeps
    // the drawing after a failed save.
    const auto firstLines = [](const std::string& err) { return err.substr(0, err.find('\n', err.find('\n') + 1)); };
    EXPECT_EQ(firstLines(converted.err), firstLines(ran.err));
}

// Wrong arguments give 2, apart from the 1 of a command that was understood but failed.
TEST_F(Cli, BadUsageExitsWithTwo) {
    EXPECT_EQ(run(dir, "convert only-one.dxf").status, 2);
    EXPECT_EQ(run(dir, "dump").status, 2);
    EXPECT_EQ(run(dir, "no-such-command").status, 2);
}

TEST_F(Cli, DumpTellsWhatWasRead) {
    writeFile(dir / "in.dxf", kDrawing);
    Outcome r = run(dir, "dump " + (dir / "in.dxf").string());
    EXPECT_EQ(r.status, 0) << r.err;
    // Standard and *Model_Space are not in the input text; they come from the database it is read
    // into. The spaces inside the parts belong to the expected column layout.
    for (const char* part : {"version      AC1015", "code page    ANSI_1252", "model space 2", "LINE", "CIRCLE",
                             "WALLS", "Standard", "*Model_Space", "LINE 2A layer WALLS: 10=(1,2,0) 11=(3,4,0)"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST_F(Cli, RunWhoseSaveFailsKeepsTheWorkInARecoveryFile) {
    writeFile(dir / "in.dxf", kDrawing);
    // The empty line at the end finishes the LINE command, which would otherwise go on asking for
    // points.
    writeFile(dir / "script.txt", "LINE\n0,0\n7,7\n\n");
    std::filesystem::create_directory(dir / "out.dxf");  // a folder cannot be replaced by the drawing
    Outcome r = run(dir, "run " + (dir / "in.dxf").string() + " -s " + (dir / "script.txt").string() + " -o " +
                             (dir / "out.dxf").string() + " --no-module");
    EXPECT_EQ(r.status, 1) << r.err;
    // The recovery file lies beside the target, with _recover put before the extension. The status
    // stays 1 even though the work was kept.
    const std::string kept = (dir / "out_recover.dxf").string();
    EXPECT_NE(r.err.find("the drawing is kept in " + kept), std::string::npos) << r.err;
    auto db = readText(readFile(kept));
    EXPECT_NE(objectAt(*db, 0x2A), nullptr);
    // No coordinate in kDrawing is 7, so this value stands for the end point drawn by the script
    // and shows that the edits, not only the input, were kept.
    EXPECT_NE(readFile(kept).find("\n7.0\n"), std::string::npos) << "the script's line is not in the recovery file";
}

TEST_F(Cli, WhatTheReaderMendedIsToldWithItsLine) {
    writeFile(dir / "in.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n30\n8\n0\n370\n7777\n10\n0\n20\n0\n11\n1\n21\n1\n"
                              "0\nENDSEC\n0\nEOF\n");
    writeFile(dir / "script.txt", "");
    // Neither command may fail over a mended value: the warning goes to stderr and the status
    // stays 0. run gets no -o here, so its warning comes from reading alone.
    for (const std::string& args : {"convert " + (dir / "in.dxf").string() + " " + (dir / "out.dxf").string(),
                                    "run " + (dir / "in.dxf").string() + " -s " + (dir / "script.txt").string() +
                                        " --no-module"}) {
        Outcome r = run(dir, args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("in.dxf: line 12: group code 370: 7777 is not a line weight"), std::string::npos) << r.err;
    }
}
