/*
 * Builds a throwaway folder of fonts for one test and steers fontconfig, CUPS and the host folder
 * to it through environment variables. The constructor needs a running test, because the folder is
 * named after it. It must come before the code that looks for fonts, and the object must live
 * until that code is done, since the destructor unsets the variables and deletes the folder.
 */
#include "gi/FixedFontSet.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace zk::test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};

// A bitmap font of one glyph, family "ZkBitmap".
constexpr const char* kBitmapFont =
    "STARTFONT 2.1\nFONT -misc-ZkBitmap-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
    "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 3\nFAMILY_NAME \"ZkBitmap\"\nFONT_ASCENT 8\nFONT_DESCENT 0\n"
    "ENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
    "18\n24\n42\n7E\n42\n42\n42\n00\nENDCHAR\nENDFONT\n";

void write(const fs::path& path, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

FixedFontSet::FixedFontSet() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::path(::testing::TempDir()) / (std::string("zk-fonts-") + info->test_suite_name() + "-" + info->name());
    // Remains of an interrupted run would make create_symlink throw on a link that already exists.
    fs::remove_all(root_);
    fs::create_directories(root_ / "fonts");
    fs::create_directories(root_ / "host" / "Fonts");
    for (const char* file : kFontFiles) {
        // A missing font only clears the flag; the rest is still set up, so a test that needs no
        // installed font can go on.
        if (!fs::exists(file)) complete_ = false;
        else fs::create_symlink(file, root_ / "fonts" / fs::path(file).filename());
    }
    write(root_ / "fonts" / "zkbitmap.bdf", kBitmapFont);
    write(root_ / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" + (root_ / "fonts").string() +
                                    "</dir>\n<cachedir>" + (root_ / "cache").string() + "</cachedir>\n</fontconfig>\n");
    for (const char* shape : {"gbenor.shx", "HZTXT.SHX"}) write(root_ / "host" / "Fonts" / shape, "AutoCAD-86 shapes 1.0\n");
    write(root_ / "host" / "Fonts" / "readme.txt", "");
    setenv("FONTCONFIG_FILE", (root_ / "fonts.conf").c_str(), 1);
    setenv("ZELKOVA_HOST_DIR", (root_ / "host").c_str(), 1);
    setenv("CUPS_SERVER", (root_ / "no-cups.sock").c_str(), 1);
}

FixedFontSet::~FixedFontSet() {
    unsetenv("FONTCONFIG_FILE");
    unsetenv("ZELKOVA_HOST_DIR");
    unsetenv("CUPS_SERVER");
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    fs::remove_all(root_, ignored);
}

}  // namespace zk::test
