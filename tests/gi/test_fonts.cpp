/*
 * Tests the font library against the fonts installed on the machine: which face and file a style
 * resolves to, how text is split into runs and measured, and how the host's Fonts folder takes
 * part. Short helpers build the styles, and lib() reaches the one shared instance, so its state
 * carries over from test to test. Faces are recognised by their family names, and sizes are
 * checked in proportion to the text height. The last tests share a fixture that points
 * ZELKOVA_HOST_DIR at a temporary folder.
 */
#include <gtest/gtest.h>
#include "TestFiles.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "base/Utf.h"
#include "gi/fonts/FontLibrary.h"

using zk::gi::FontLibrary;
using zk::gi::StyleFont;
namespace fs = std::filesystem;

namespace {

// The first three fields of a style are font file, big font and typeface. These helpers fill in
// the ones a test is about and leave the others empty.
StyleFont file(const wchar_t* name) { return StyleFont{name, L"", L""}; }
StyleFont shx(const wchar_t* name, const wchar_t* big = L"") { return StyleFont{name, big, L""}; }
StyleFont ttf(const wchar_t* typeface, bool bold = false, int charset = 0, int pitchAndFamily = 0) {
    return StyleFont{L"", L"", typeface, bold, false, charset, pitchAndFamily};
}

// FreeType may leave family_name null, and a std::string must not be built from a null pointer.
std::string family(FT_Face face) { return face && face->family_name ? face->family_name : ""; }
bool isCjkFace(FT_Face face) {
    const std::string f = family(face);
    return f.find("CJK") != std::string::npos || f.find("WenQuanYi") != std::string::npos;
}

FontLibrary& lib() { return FontLibrary::instance(); }

}  // namespace

TEST(FontResolve, WindowsNamesMapToInstalledFaces) {
    // A known typeface decides before the charset does: Arial with charset 134 stays Latin. For an
    // unknown one the charset chooses, 134 giving the SC face and 136 the TC face.
    struct Case {
        StyleFont styleFont;
        std::string family;  // exact family of the face, or empty for "a Latin face"
    } cases[] = {
        {ttf(L"宋体"), "Noto Serif CJK SC"},
        {ttf(L"SimSun"), "Noto Serif CJK SC"},
        {file(L"simsun.ttc"), "Noto Serif CJK SC"},
        {ttf(L"黑体"), "Noto Sans CJK SC"},
        {ttf(L"仿宋_GB2312", false, 134, 49), "Noto Serif CJK SC"},
        {ttf(L"UnknownFace", false, 134), "Noto Sans CJK SC"},
        {ttf(L"UnknownFace", false, 136), "Noto Sans CJK TC"},
        {ttf(L"Arial", false, 134), ""},
        {ttf(L"Times New Roman"), ""},
        {shx(L"txt.shx", L"gbcbig.shx"), ""},
        {shx(L"romans"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zk::wideToUtf8(c.styleFont.typeface + L"|" + c.styleFont.fontFile));
        FT_Face face = lib().face(c.styleFont);
        ASSERT_NE(face, nullptr);
        if (c.family.empty())
            EXPECT_FALSE(isCjkFace(face)) << family(face);
        else
            EXPECT_EQ(family(face), c.family);
        // Asking again must return the very same face pointer; the layout test below relies on
        // this when it compares the faces of runs.
        EXPECT_EQ(lib().face(c.styleFont), face);  // cached
    }
    EXPECT_TRUE(FT_IS_FIXED_WIDTH(lib().face(ttf(L"Courier New"))));
    EXPECT_FALSE(FT_IS_FIXED_WIDTH(lib().face(ttf(L"Arial"))));
}

TEST(FontResolve, MissingFilesResolveToExistingSubstitutes) {
    // A missing outline file, a missing shape font, an empty style and an unknown typeface must
    // each still end at a real file.
    for (const StyleFont& styleFont : {file(L"nosuchfont.ttf"), shx(L"nosuch.shx"), file(L""), ttf(L"No Such Face")}) {
        const std::string path = lib().resolvedFacePath(styleFont);
        SCOPED_TRACE(path);
        EXPECT_TRUE(fs::is_regular_file(path));
        EXPECT_NE(lib().face(styleFont), nullptr);
    }
}

TEST(FontResolve, InstalledFileIsFoundByName) {
    const fs::path installed = lib().resolvedFacePath(ttf(L"DejaVu Serif"));
    ASSERT_EQ(installed.filename(), "DejaVuSerif.ttf");
    // Neither the Windows folder nor the letter case may matter: dejavuserif.TTF has to find
    // DejaVuSerif.ttf.
    const StyleFont styleFont = file(L"C:\\WINDOWS\\Fonts\\dejavuserif.TTF");
    EXPECT_EQ(lib().resolvedFacePath(styleFont), installed);
}

TEST(FontResolve, BoldRequestGivesBoldFace) {
    for (const StyleFont& regular : {ttf(L"黑体"), ttf(L"宋体"), ttf(L"Arial")}) {
        StyleFont bold = regular;
        bold.bold = true;
        SCOPED_TRACE(family(lib().face(regular)));
        EXPECT_FALSE(lib().face(regular)->style_flags & FT_STYLE_FLAG_BOLD);
        EXPECT_TRUE(lib().face(bold)->style_flags & FT_STYLE_FLAG_BOLD);
        // The paths differ because bold comes from a font file of its own, not from thickening the
        // regular one.
        EXPECT_NE(lib().resolvedFacePath(bold), lib().resolvedFacePath(regular));
    }
    // The style's bold flag is not set here; the file name alone asks for bold.
    EXPECT_TRUE(lib().face(file(L"arialbd.ttf"))->style_flags & FT_STYLE_FLAG_BOLD);
}

TEST(FontMeasure, CapitalsAreTheTextHeight) {
    for (const StyleFont& styleFont : {shx(L"txt.shx"), ttf(L"Arial"), ttf(L"Times New Roman"), ttf(L"宋体"), ttf(L"黑体"),
                                 ttf(L"Courier New")}) {
        SCOPED_TRACE(family(lib().face(styleFont)));
        auto e = lib().measure(styleFont, L"H", 2.5);
        // The size given is the height of capitals, not the em size, so an H of 2.5 reaches from
        // the baseline at 0 up to 2.5, within one percent.
        EXPECT_NEAR(e.maxY, 2.5, 0.025);
        EXPECT_NEAR(e.minY, 0.0, 0.025);
        EXPECT_GT(e.ascent, 2.5);
        EXPECT_GT(e.descent, 0.0);
    }
}

TEST(FontMeasure, WidthGrowsWithLengthAtAPlausibleScale) {
    // At this height the longest text, of 13 characters, has to be wider than 13 (13 * 0.4 * 2.5)
    // and narrower than 32.5.
    const double h = 2.5;
    for (const StyleFont& styleFont : {shx(L"txt.shx", L"gbcbig.shx"), ttf(L"Arial"), ttf(L"宋体"), ttf(L"仿宋_GB2312")}) {
        SCOPED_TRACE(family(lib().face(styleFont)));
        double last = 0;
        // Each text extends the one before it, so the width must grow at every step, starting from
        // more than 0.
        for (const wchar_t* text : {L"X", L"X=34", L"X=3456789", L"X=3456789.123"}) {
            auto e = lib().measure(styleFont, text, h);
            EXPECT_GT(e.width, last) << zk::wideToUtf8(text);
            last = e.width;
            EXPECT_GE(e.minX, 0.0);
            // The ink of the last glyph may reach slightly past its advance, hence the allowance
            // of a tenth of the height.
            EXPECT_LE(e.maxX, e.width + 0.1 * h);
        }
        // 13 Latin characters whose advances are roughly 0.4 to 1 cap height each
        EXPECT_GT(last, 13 * 0.4 * h);
        EXPECT_LT(last, 13 * 1.0 * h);
    }
}

TEST(FontMeasure, ChineseComesFromRealCjkGlyphs) {
    // The Chinese face follows the character of the style's own: sans for shape fonts and Arial,
    // serif for Times New Roman, and the TC face where the charset is 136.
    struct Case {
        StyleFont styleFont;
        std::string cjkFamily;
    } cases[] = {
        {shx(L"txt.shx", L"gbcbig.shx"), "Noto Sans CJK SC"},
        {shx(L"txt.shx"), "Noto Sans CJK SC"},
        {ttf(L"Arial"), "Noto Sans CJK SC"},
        {ttf(L"Times New Roman"), "Noto Serif CJK SC"},
        {ttf(L"宋体"), "Noto Serif CJK SC"},
        {ttf(L"UnknownFace", false, 136), "Noto Sans CJK TC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zk::wideToUtf8(c.styleFont.typeface + c.styleFont.fontFile));
        auto layout = lib().layout(c.styleFont, L"坐标", 3.0);
        ASSERT_EQ(layout.runs.size(), 1u);
        const auto& run = layout.runs[0];
        EXPECT_EQ(family(run.face), c.cjkFamily);
        // Glyph 0 is the face's mark for a missing character, so a non-zero index shows that the
        // face really has the ideograph.
        EXPECT_NE(run.glyphs[0], 0u);
        EXPECT_NE(run.glyphs[1], 0u);
        // An ideograph advances by one em, so two of them take two ems, whatever the cap height
        // is.
        EXPECT_NEAR(layout.extents.width, 2 * run.emSize(), 0.02 * run.emSize());
        EXPECT_GT(layout.extents.maxY, 3.0);  // ideographs stand taller than capitals
    }
}

TEST(FontLayout, RunsAddUpToTheMeasuredText) {
    const StyleFont styleFont = ttf(L"Arial");
    auto layout = lib().layout(styleFont, L"X=坐标 AV 12", 2.0, 0.8);
    // A new run starts where the face changes: "X=", then the two ideographs, then " AV 12", which
    // makes 2 + 2 + 6 = 10 glyphs.
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].face, lib().face(styleFont));
    EXPECT_TRUE(isCjkFace(layout.runs[1].face));
    EXPECT_EQ(layout.runs[2].face, lib().face(styleFont));
    // The pen is not reset between runs, because glyph positions count from the start of the whole
    // text.
    double pen = 0;
    size_t glyphs = 0;
    for (const auto& run : layout.runs) {
        ASSERT_EQ(run.x.size(), run.glyphs.size());
        ASSERT_EQ(run.advances.size(), run.glyphs.size());
        for (size_t i = 0; i < run.glyphs.size(); ++i) {
            EXPECT_NEAR(run.x[i], pen, 1e-9);
            pen += run.advances[i];
        }
        glyphs += run.glyphs.size();
    }
    EXPECT_EQ(glyphs, 10u);
    EXPECT_NEAR(layout.extents.width, pen, 1e-9);
    EXPECT_EQ(lib().measure(styleFont, L"X=坐标 AV 12", 2.0, 0.8).width, layout.extents.width);
}

TEST(FontMeasure, KerningNarrowsPairsWhereTheFaceHasIt) {
    const StyleFont styleFont = ttf(L"DejaVu Sans");
    if (!FT_HAS_KERNING(lib().face(styleFont))) GTEST_SKIP() << "face has no kern table";
    const double pair = lib().measure(styleFont, L"AV", 1).width;
    // Letters measured singly have no neighbour to kern with, so their sum is the width without
    // kerning. The small margin keeps rounding from passing as kerning.
    EXPECT_LT(pair, lib().measure(styleFont, L"A", 1).width + lib().measure(styleFont, L"V", 1).width - 1e-6);
}

TEST(FontMeasure, WidthFactorScalesXOnly) {
    for (const StyleFont& styleFont : {shx(L"txt.shx", L"gbcbig.shx"), ttf(L"宋体")}) {
        auto full = lib().measure(styleFont, L"X=345 坐标", 3.0);
        auto narrow = lib().measure(styleFont, L"X=345 坐标", 3.0, 0.8);
        // The factor applies to advances and ink alike, while heights must come out the same as
        // without it.
        EXPECT_NEAR(narrow.width, 0.8 * full.width, 1e-9);
        EXPECT_NEAR(narrow.maxX - narrow.minX, 0.8 * (full.maxX - full.minX), 1e-9);
        EXPECT_DOUBLE_EQ(narrow.maxY, full.maxY);
        EXPECT_DOUBLE_EQ(narrow.ascent, full.ascent);
    }
}

TEST(FontMeasure, ObliqueShearsXOnly) {
    const StyleFont styleFont = ttf(L"Arial");
    const double angle = 15 * std::numbers::pi / 180;
    auto upright = lib().measure(styleFont, L"H", 2.0, 0.8);
    auto slanted = lib().measure(styleFont, L"H", 2.0, 0.8, angle);
    EXPECT_DOUBLE_EQ(slanted.width, upright.width);
    EXPECT_NEAR(slanted.minX, upright.minX, 0.01);  // bottom-left corner stays
    // The top of the H, 2.0 above the baseline, moves right by 2 * tan(15°), about 0.54. The width
    // factor of 0.8 does not shrink this shift.
    EXPECT_NEAR(slanted.maxX, upright.maxX + 2.0 * std::tan(angle), 0.01);
    EXPECT_DOUBLE_EQ(slanted.maxY, upright.maxY);
    // beyond the platform's limit of 85 degrees the shear stops growing
    auto limit = lib().measure(styleFont, L"H", 2.0, 1.0, 85 * std::numbers::pi / 180);
    // 1.5707 is just short of a right angle, where the tangent exceeds ten thousand; held at 85
    // degrees it is about 11.4.
    EXPECT_NEAR(lib().measure(styleFont, L"H", 2.0, 1.0, 1.5707).maxX, limit.maxX, 1e-6);
}

TEST(FontMeasure, DegenerateInput) {
    const StyleFont styleFont = shx(L"txt.shx", L"gbcbig.shx");
    // Text without characters has no width and no ink, but the ascent comes from the face and
    // remains.
    auto empty = lib().measure(styleFont, L"", 2.5);
    EXPECT_EQ(empty.width, 0.0);
    EXPECT_EQ(empty.minX, 0.0);
    EXPECT_EQ(empty.maxX, 0.0);
    EXPECT_EQ(empty.maxY, 0.0);
    EXPECT_GT(empty.ascent, 0.0);

    // Blanks move the pen without leaving ink, so the width grows while the ink box stays at 0.
    auto blanks = lib().measure(styleFont, L"   ", 2.5);
    EXPECT_GT(blanks.width, 0.0);
    EXPECT_EQ(blanks.maxX, 0.0);

    // NaN is listed because it compares false with everything, so a test for h <= 0 alone would
    // let it through.
    for (double h : {0.0, -1.0, std::nan("")}) {
        auto e = lib().measure(styleFont, L"X=1", h);
        EXPECT_EQ(e.width, 0.0);
        EXPECT_EQ(e.ascent, 0.0);
    }
    // A negative width factor is treated like the default one and does not mirror the text.
    EXPECT_DOUBLE_EQ(lib().measure(styleFont, L"X=1", 2.5, -2.0).width, lib().measure(styleFont, L"X=1", 2.5).width);
    EXPECT_GT(lib().measure(styleFont, std::wstring(1, wchar_t(0xD800)), 2.5).width, 0.0);  // invalid code point
}

// Gives each test an empty host folder with a "Fonts" folder in it, and a real font file to copy
// there. The variable is set in SetUp and put back in TearDown, which also runs when a test body
// ends early or has unset the variable itself.
class HostFontsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "Fonts");
        const char* old = std::getenv("ZELKOVA_HOST_DIR");
        // The value is copied before setenv, which may invalidate the pointer that getenv
        // returned. The flag beside it tells a variable that was unset from one that was empty.
        if (old) saved_ = old;
        hadOld_ = old != nullptr;
        ::setenv("ZELKOVA_HOST_DIR", root_.c_str(), 1);
        // A monospaced face, so that when it is placed under the name of Arial, the family name
        // shows which file was read.
        mono_ = lib().resolvedFacePath(ttf(L"DejaVu Sans Mono"));
        ASSERT_EQ(mono_.filename(), "DejaVuSansMono.ttf");
    }
    void TearDown() override {
        if (hadOld_)
            ::setenv("ZELKOVA_HOST_DIR", saved_.c_str(), 1);
        else
            ::unsetenv("ZELKOVA_HOST_DIR");
    }
    zk::test::TempDir tmp_{"fonts"};
    // Initialised from tmp_, so it must stay declared after it.
    const fs::path root_ = tmp_.path;
    fs::path mono_;
    std::string saved_;
    bool hadOld_ = false;
};

TEST_F(HostFontsFolder, FileNamedByTheStyleIsUsedAsItIs) {
    // The name on disk is in mixed case, and the styles ask for it in other cases and with other
    // folders. The path returned must keep the spelling on disk.
    const fs::path placed = root_ / "Fonts" / "Arial.TTF";
    fs::copy_file(mono_, placed);
    for (const wchar_t* name : {L"arial.ttf", L"C:\\Windows\\Fonts\\ARIAL.ttf", L"fonts/arial.ttf"}) {
        const StyleFont styleFont = file(name);
        EXPECT_EQ(lib().resolvedFacePath(styleFont), placed) << zk::wideToUtf8(name);
        EXPECT_EQ(family(lib().face(styleFont)), "DejaVu Sans Mono");
    }
    // The same style once more, then without the folder: the last answer is not kept.
    EXPECT_EQ(lib().resolvedFacePath(file(L"arial.ttf")), placed);
    ::unsetenv("ZELKOVA_HOST_DIR");
    EXPECT_NE(lib().resolvedFacePath(file(L"arial.ttf")), placed);
}

TEST_F(HostFontsFolder, OnlyTheFontsFolderIsSearched) {
    // The file is a valid font, so only its place outside "Fonts" can keep it from being used.
    // Both kinds of separator are tried, as styles may carry Windows paths.
    fs::copy_file(mono_, root_ / "outside.ttf");
    for (const wchar_t* name : {L"../outside.ttf", L"..\\outside.ttf"})
        EXPECT_NE(lib().resolvedFacePath(file(name)), root_ / "outside.ttf");
}

TEST_F(HostFontsFolder, UnreadableFileFallsBackToASubstitute) {
    // The name matches but the content cannot be opened as a font, so finding the file is not
    // enough for it to be chosen.
    std::ofstream(root_ / "Fonts" / "broken.ttf") << "not a font";
    const std::string path = lib().resolvedFacePath(file(L"broken.ttf"));
    EXPECT_NE(path, root_ / "Fonts" / "broken.ttf");
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_GT(lib().measure(file(L"broken.ttf"), L"X=1", 2.5).width, 0.0);
}
