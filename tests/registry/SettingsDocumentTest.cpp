/*
 * Checks the in-memory tree of keys and values without any file. Each test fills a fresh document
 * through setValue or addKey, then looks at it through the lookups and lists. Paths and names
 * match without case, and lists come back sorted, so the expected order differs from the order of
 * insertion.
 */
#include <gtest/gtest.h>

#include "registry/SettingsDocument.h"

using namespace zk::registry;
using Names = std::vector<std::wstring>;

TEST(SettingsDocument, NamesCompareWithoutCaseAndKeepTheFirstSpelling) {
    SettingsDocument doc;
    doc.setValue(L"SOFTWARE\\MarbleKit\\Tirel\\V9", L"CoordUCS", L"1");
    doc.setValue(L"software\\MARBLEKIT\\tirel\\v9\\", L"COORDUCS", L"2");
    // Leading, trailing and doubled backslashes are dropped, so all three calls reach one key.
    doc.setValue(L"\\Software\\\\Marblekit\\Tirel\\V9", L"ÄÖ", L"3");

    const SettingsDocument::Value* value = doc.findValue(L"SOFTWARE\\MARBLEKIT\\TIREL\\V9", L"coorducs");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, L"2");
    EXPECT_EQ(value->name, L"CoordUCS");
    ASSERT_NE(doc.findValue(L"software\\marblekit\\tirel\\v9", L"äö"), nullptr);
    ASSERT_EQ(doc.keys().size(), 1u);
    EXPECT_EQ(doc.keys().begin()->second.path, L"SOFTWARE\\MarbleKit\\Tirel\\V9");

    // A new key below takes the spelling of the part that exists.
    doc.setValue(L"software\\marblekit\\Other", L"x", L"1");
    EXPECT_EQ(doc.subKeys(L"SOFTWARE\\MarbleKit"), (Names{L"Other", L"Tirel"}));
    EXPECT_EQ(doc.subKeys(L""), (Names{L"SOFTWARE"}));
}

TEST(SettingsDocument, SubKeysIncludeParentsOfDeeperKeys) {
    SettingsDocument doc;
    doc.setValue(L"A\\B\\C", L"v", L"1");
    // In plain character order 0 sorts before the backslash, so A\B0 falls between A\B and A\B\C;
    // listing must not take it for a child of B or list B twice.
    doc.setValue(L"A\\B0", L"v", L"1");
    doc.setValue(L"A\\b\\D", L"v", L"1");
    doc.addKey(L"A\\Empty");
    EXPECT_EQ(doc.subKeys(L"a"), (Names{L"B", L"B0", L"Empty"}));
    EXPECT_EQ(doc.subKeys(L"A\\B"), (Names{L"C", L"D"}));
    EXPECT_TRUE(doc.subKeys(L"A\\B\\C").empty());
    // A\B was never set itself and exists only as the parent of C and D, so it has no values.
    EXPECT_TRUE(doc.valueNames(L"A\\B").empty());
    EXPECT_EQ(doc.valueNames(L"A\\B\\C"), (Names{L"v"}));
}

TEST(SettingsDocument, DeleteKeyTakesSubKeysButNotSiblingsWithTheSamePrefix) {
    SettingsDocument doc;
    doc.setValue(L"A\\B", L"v", L"1");
    doc.setValue(L"A\\B\\C\\D", L"v", L"1");
    doc.setValue(L"A\\BC", L"v", L"1");
    doc.setValue(L"A\\B0", L"v", L"1");

    EXPECT_TRUE(doc.deleteKey(L"a\\b"));
    // B0 and BC share only the leading text of A\B and are not below it, so they stay.
    EXPECT_EQ(doc.subKeys(L"A"), (Names{L"B0", L"BC"}));
    EXPECT_FALSE(doc.deleteKey(L"A\\B"));
    // The root cannot be deleted.
    EXPECT_FALSE(doc.deleteKey(L""));

    EXPECT_TRUE(doc.deleteValue(L"A\\BC", L"V"));
    EXPECT_FALSE(doc.deleteValue(L"A\\BC", L"v"));
    EXPECT_FALSE(doc.deleteValue(L"Nowhere", L"v"));
    EXPECT_EQ(doc.subKeys(L"A"), (Names{L"B0", L"BC"}));  // a key outlives its last value
}
