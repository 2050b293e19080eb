// The font families of the screen (fontconfig) and of a printer's PPD, on a fixed font set.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>

#include "gi/FixedFontSet.h"
#include "gi/fonts/FontFamilies.h"

namespace {

using zk::gi::FontFamily;

// The families found, as (name, TrueType).
std::vector<std::pair<std::wstring, bool>> found() {
    std::vector<FontFamily> families;
    // An ASSERT would not compile here, because it returns without a value and this function
    // returns a list. A failure is recorded and the list is still handed back.
    EXPECT_TRUE(zk::gi::screenFontFamilies(families));
    std::vector<std::pair<std::wstring, bool>> named;
    for (const FontFamily& f : families) named.emplace_back(f.name, f.trueType);
    std::sort(named.begin(), named.end());
    return named;
}

bool has(const std::vector<std::pair<std::wstring, bool>>& families, const std::wstring& name, bool trueType) {
    // Name and kind are matched together, so a family found with the wrong kind counts as absent.
    return std::find(families.begin(), families.end(), std::pair{name, trueType}) != families.end();
}

TEST(ScreenFontFamilies, OutlineFamiliesOnceWithTheirKindAndNoBitmapFonts) {
    // The font set must exist before found() is called, as it sets the variables that lead
    // fontconfig to its folder.
    zk::test::FixedFontSet fonts;
    if (!fonts.complete()) GTEST_SKIP() << "a font of the fixed set is not installed";
    setenv("LANG", "C", 1);
    const auto families = found();
    EXPECT_TRUE(has(families, L"DejaVu Sans", true));
    EXPECT_TRUE(has(families, L"WenQuanYi Zen Hei", true));
    EXPECT_TRUE(has(families, L"Noto Sans CJK SC", false));  // PostScript outlines
    for (const auto& [name, trueType] : families) EXPECT_NE(name, L"ZkBitmap");
    // Only the name is compared, so a second entry of the other kind would be counted too.
    EXPECT_EQ(std::count_if(families.begin(), families.end(), [](const auto& f) { return f.first == L"DejaVu Sans"; }), 1);
}

TEST(ScreenFontFamilies, ChineseUsersSeeTheChineseNames) {
    zk::test::FixedFontSet fonts;
    if (!fonts.complete()) GTEST_SKIP() << "a font of the fixed set is not installed";
    setenv("LANG", "zh_CN.UTF-8", 1);
    const auto families = found();
    // Unset as soon as the families are read, so that the Chinese locale does not reach later
    // tests.
    unsetenv("LANG");
    EXPECT_TRUE(has(families, L"文泉驿正黑", true));
    // The Chinese name replaces the Latin one; the family is not listed under both.
    EXPECT_FALSE(has(families, L"WenQuanYi Zen Hei", true));
    EXPECT_TRUE(has(families, L"DejaVu Sans", true));  // no Chinese name: its own
}

TEST(PrinterFontFamilies, TheFamiliesOfThePpdsFontsAndNoneWithoutAPrinter) {
    // No check of complete() is needed: the PPD is plain text written below, and the set serves
    // for its folder and for the CUPS server that is not there.
    zk::test::FixedFontSet fonts;
    const auto ppd = fonts.folder() / "test.ppd";
    std::ofstream(ppd) << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                          "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
                          "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"Test\"\n"
                          "*ShortNickName: \"Test\"\n*NickName: \"Test\"\n*PSVersion: \"(3010.000) 0\"\n"
                          "*DefaultFont: Courier\n"
                          "*Font Courier: Standard \"(002.004S)\" Standard ROM\n"
                          "*Font Courier-Bold: Standard \"(002.004S)\" Standard ROM\n"
                          "*Font Helvetica-Narrow-Bold: Standard \"(001.006S)\" Standard ROM\n"
                          "*Font Symbol: Special \"(001.007S)\" Special ROM\n";
    // Styles fold into their family and each family appears once: Courier and Courier-Bold give
    // Courier, Helvetica-Narrow-Bold gives Helvetica.
    EXPECT_EQ(zk::gi::ppdFontFamilies(ppd.string()), (std::vector<std::wstring>{L"Courier", L"Helvetica", L"Symbol"}));
    // A PPD that cannot be opened gives an empty list.
    EXPECT_TRUE(zk::gi::ppdFontFamilies((fonts.folder() / "missing.ppd").string()).empty());

    // The list starts filled to show that a failed call empties it and does not leave old names
    // behind.
    std::vector<std::wstring> families{L"left over"};
    EXPECT_FALSE(zk::gi::defaultPrinterFontFamilies(families));
    EXPECT_TRUE(families.empty());
}

}  // namespace
