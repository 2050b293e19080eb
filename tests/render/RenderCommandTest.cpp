// zelkova render: formats, sizes and windows from the command line, exit statuses and
// messages, and pictures written only whole.
#include <gtest/gtest.h>
#include "TestFiles.h"
#include <cairo.h>
#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the zelkova program as a child process and checks what a caller can see of it: exit status,
// printed text and the files left behind. A test joins the fixture's drawing path and paths in its
// temporary directory into an argument string, passes it to zelkova() and inspects the Result. PNG
// pictures are then decoded by readPng, while SVG and PDF output is searched as text. The tests
// expect status 0 for a finished picture, 2 for refused arguments and 1 for a drawing that cannot
// be read or a picture that cannot be written.
struct Result {
    int status = -1;
    std::string output;  // standard error and output together
};

// The shell behind popen splits args into words, and 2>&1 folds standard error into the single
// stream popen can read.
Result zelkova(const std::string& args) {
    const std::string command = std::string(ZK_ZELKOVA) + " render " + args + " 2>&1";
    Result r;
    FILE* p = ::popen(command.c_str(), "r");
    if (p == nullptr) return r;
    std::array<char, 512> buf;
    while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    // pclose gives a wait status, not the exit code, so it has to be unpacked; anything but a
    // normal exit becomes -1, which no test expects.
    const int raw = ::pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

using zk::test::readFile;

class RenderCommand : public testing::Test {
protected:
    void SetUp() override { sitePlan = zk::test::sourcePath("examples/site-plan.dxf").string(); }
    std::string out(const char* name) const { return (dir / name).string(); }

    // Width, height and whether any pixel is not white.
    struct Png {
        int width = 0, height = 0;
        bool inked = false;
    };
    // An unreadable file gives 0 by 0 and no ink, so a test for an empty picture must check the
    // size as well.
    static Png readPng(const std::string& path) {
        Png png;
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            png.width = cairo_image_surface_get_width(s);
            png.height = cairo_image_surface_get_height(s);
            const unsigned char* data = cairo_image_surface_get_data(s);
            // The scan stops at the first inked pixel. The mask drops the top byte, so 0xFFFFFFFF
            // counts as white, but a fully transparent pixel, stored as 0, counts as ink.
            for (int y = 0; y < png.height && !png.inked; ++y)
                for (int x = 0; x < png.width && !png.inked; ++x)
                    png.inked = (reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] &
                                 0xFFFFFF) != 0xFFFFFF;
        }
        // The pixel data belongs to the surface, so this must come after the scan.
        cairo_surface_destroy(s);
        return png;
    }

    zk::test::TempDir tmp{"render-cli"};
    // Members are initialised in declaration order, so tmp must stay above dir.
    const fs::path dir = tmp.path;
    std::string sitePlan;
};

TEST_F(RenderCommand, BadUsageAndUnreadableDrawingsFailWithAMessage) {
    // Group code 10 takes a coordinate, so the text after it makes the file malformed.
    std::ofstream(dir / "broken.dxf") << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n";
    struct Case {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {sitePlan + " -o " + out("a.jpg"), 2, ".svg, .png or .pdf"},
        {sitePlan + " -o " + out("a.png") + " --size 0x10", 2, "--size"},
        {sitePlan + " -o " + out("a.png") + " --size 1600", 2, "--size"},
        {sitePlan + " -o " + out("a.png") + " --size 12.5x10", 2, "whole pixels"},
        {sitePlan + " -o " + out("a.png") + " --window 1,2,3", 2, "--window"},
        {sitePlan + " -o " + out("a.png") + " --window 1,1,1,5", 2, "--window"},
        {sitePlan, 2, "--out"},
        {out("none.dxf") + " -o " + out("a.png"), 1, "cannot read"},
        {out("broken.dxf") + " -o " + out("a.png"), 1, "cannot read"},
        {sitePlan + " -o " + out("missing/a.png"), 1, "missing/a.png"},
    };
    for (const Case& c : cases) {
        const Result r = zelkova(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
    // Checked after the loop, this catches a picture left by any of the cases.
    EXPECT_FALSE(fs::exists(dir / "a.png"));
    EXPECT_FALSE(fs::exists(dir / "a.jpg"));
}

TEST_F(RenderCommand, AFailedRenderKeepsThePictureThatWasThere) {
    std::ofstream(dir / "keep.png") << "old";
    EXPECT_EQ(zelkova(out("none.dxf") + " -o " + out("keep.png")).status, 1);
    EXPECT_EQ(readFile(dir / "keep.png"), "old");
}

TEST_F(RenderCommand, SizesAndWindowsShapeThePicture) {
    Result r = zelkova(sitePlan + " -o " + out("default.png"));
    ASSERT_EQ(r.status, 0) << r.output;
    Png png = readPng(out("default.png"));
    EXPECT_EQ(png.width, 1600);
    EXPECT_EQ(png.height, 1200);
    EXPECT_TRUE(png.inked);

    // Far from the survey coordinates of the site: nothing to see.
    r = zelkova(sitePlan + " -o " + out("empty.png") + " --size 300X200 --window=-10,-10,10,10");
    ASSERT_EQ(r.status, 0) << r.output;
    png = readPng(out("empty.png"));
    EXPECT_EQ(png.width, 300);
    EXPECT_EQ(png.height, 200);
    // Meaningful only because the size checks above prove the file was read.
    EXPECT_FALSE(png.inked);

    // This window is 110 by 90 units, a different shape from the 300x200 page.
    r = zelkova(sitePlan + " -o " + out("part.png") + " --size 300x200 --window 512290,3412790,512400,3412880");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(readPng(out("part.png")).inked);
}

TEST_F(RenderCommand, VectorSizesAreInPoints) {
    // Vector pages accept the fractional size that PNG output refuses.
    ASSERT_EQ(zelkova(sitePlan + " -o " + out("a.svg") + " --size 600x400.5").status, 0);
    const std::string svg = readFile(dir / "a.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"600pt\""), std::string::npos) << svg.substr(0, 300);
    EXPECT_NE(svg.find("height=\"400.5pt\""), std::string::npos) << svg.substr(0, 300);
    // The capital extension must select PDF too.
    ASSERT_EQ(zelkova(sitePlan + " -o " + out("a.PDF") + " --size 600x400").status, 0);
    const std::string pdf = readFile(dir / "a.PDF");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 600 400 ]"), std::string::npos);
}

}  // namespace
