// The fonts of the font list on a fixed font set: gathered once each with their kinds, and
// ordered by collation.
#include <gtest/gtest.h>

#include "gi/FixedFontSet.h"
#include "module/ui/FontCatalog.h"

namespace {

// Gives -1 for a name that is not in the map, so a test can check absence and kind with the same
// call.
int typeOf(const FontMap& fonts, const wchar_t* name) {
    const auto it = fonts.find(name);
    return it == fonts.end() ? -1 : it->second->m_nFontType;
}

TEST(FontCatalog, ScreenFontsThenShapeFilesAndNoPrinterFonts) {
    zk::test::FixedFontSet set;
    // The expected names depend on installed fonts, so the test is skipped, not failed, where one
    // is missing.
    if (!set.complete()) GTEST_SKIP() << "a font of the fixed set is not installed";
    FontMap fonts;
    gatherFonts(fonts);
    EXPECT_EQ(typeOf(fonts, L"DejaVu Sans"), kTrueTypeFont);
    EXPECT_EQ(typeOf(fonts, L"Noto Sans CJK SC"), kPlainFont);
    EXPECT_EQ(typeOf(fonts, L"gbenor.shx"), kPlainFont);
    EXPECT_EQ(typeOf(fonts, L"HZTXT.SHX"), kPlainFont);
    EXPECT_EQ(typeOf(fonts, L"readme.txt"), -1);
    EXPECT_EQ(typeOf(fonts, L"ZkBitmap"), -1);
    // Runs over whatever was gathered, not just the names above, so a printer font under any name
    // is caught.
    for (const auto& [name, record] : fonts) {
        EXPECT_NE(record->m_nFontType, kPrinterFont) << name.GetString();
        EXPECT_EQ(record->m_bRecent, 0);
    }
}

TEST(FontCatalog, AFontFoundTwiceKeepsItsFirstType) {
    FontMap fonts;
    addFont(fonts, L"Courier", kTrueTypeFont);
    // The second call for the same name must change nothing. The differently cased name below is a
    // new entry, which makes two in all.
    addFont(fonts, L"Courier", kPrinterFont);
    addFont(fonts, L"courier", kPrinterFont);  // names are case-sensitive
    EXPECT_EQ(fonts.size(), 2u);
    EXPECT_EQ(typeOf(fonts, L"Courier"), kTrueTypeFont);
    EXPECT_EQ(typeOf(fonts, L"courier"), kPrinterFont);
}

// By character code the capitals would come first: Batang, HZTXT.SHX, arial, gbenor.shx. Collation
// compares the letters before their case, which puts arial in front.
TEST(FontCatalog, NamesComeInCollationOrderNotByCharacterCode) {
    FontMap fonts;
    for (const wchar_t* name : {L"HZTXT.SHX", L"Batang", L"gbenor.shx", L"arial"}) addFont(fonts, name, kPlainFont);
    EXPECT_EQ(collatedFontNames(fonts),
              (std::vector<CString>{L"arial", L"Batang", L"gbenor.shx", L"HZTXT.SHX"}));
}

}  // namespace
