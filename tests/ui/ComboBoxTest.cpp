/*
 * Checks a drop-down list combo box through its search, selection and item data calls, and the
 * refusal of indexes outside the list. The fixture fills an unsorted list afresh for each of its
 * tests, and the expected indexes rest on the order of those strings. Sorted insertion is tested
 * on a box of its own.
 */
#include <gtest/gtest.h>

#include "win/mfc/CComboBox.h"

namespace {

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VISIBLE, CRect(0, 0, 100, 200), nullptr, 1));
        // Without CBS_SORT the strings keep this order, so Arial is 0 and 宋体 is 4.
        for (const wchar_t* s : {L"Arial", L"SimSun", L"arial black", L"Courier", L"宋体"}) combo.AddString(s);
    }
    CComboBox combo;
};

TEST_F(ComboBoxTest, PrefixSearchStartsAfterTheIndexAndWraps) {
    struct Case {
        int start;
        const wchar_t* prefix;
        int found;
    };
    // The search begins at start + 1 and wraps to include start itself: from 2, "arial" passes 3
    // and 4 and finds 0. An empty prefix matches the very next item.
    const Case cases[] = {
        {-1, L"ARIAL", 0}, {0, L"arial", 2},  {2, L"arial", 0},  {0, L"SIM", 1},  {-1, L"宋", 4},
        {4, L"宋", 4},     {-1, L"x", CB_ERR}, {-1, L"", 0},     {3, L"", 4},     {99, L"Cour", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(combo.FindString(c.start, c.prefix), c.found) << c.start;
    EXPECT_EQ(combo.FindStringExact(-1, L"ARIAL BLACK"), 2);
    EXPECT_EQ(combo.FindStringExact(-1, L"Arial Bl"), CB_ERR);
}

TEST_F(ComboBoxTest, SelectionFollowsInsertsAndDeletes) {
    EXPECT_EQ(combo.SelectString(-1, L"cou"), 3);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, L"Courier");
    EXPECT_EQ(combo.SelectString(-1, L"nothing"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 3);  // unchanged
    EXPECT_EQ(combo.InsertString(0, L"新"), 0);
    // Inserting ahead of the selected item moves the selection from 3 to 4.
    EXPECT_EQ(combo.GetCurSel(), 4);
    // The result is the number of items left, 6 - 1 = 5.
    EXPECT_EQ(combo.DeleteString(4), 5);
    EXPECT_EQ(combo.GetCurSel(), -1);
    combo.GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(combo.SetCurSel(17), CB_ERR);
    EXPECT_EQ(combo.InsertString(9, L"x"), CB_ERR);
    EXPECT_EQ(combo.GetLBText(9, text), CB_ERR);
}

TEST_F(ComboBoxTest, ItemData) {
    EXPECT_EQ(combo.SetItemData(1, 7), CB_OKAY);
    EXPECT_EQ(combo.GetItemData(1), 7u);
    EXPECT_EQ(combo.GetItemData(0), 0u);
    EXPECT_EQ(combo.SetItemData(5, 1), CB_ERR);
}

TEST(ComboBox, SortedListInsertsInOrder) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 200), nullptr, 1));
    for (const wchar_t* s : {L"b", L"D", L"a", L"c"}) combo.AddString(s);
    CString t;
    std::wstring order;
    for (int i = 0; i < combo.GetCount(); ++i) {
        combo.GetLBText(i, t);
        order += t.GetString();
    }
    // Case is ignored in sorting: by character code D would come first.
    EXPECT_EQ(order, L"abcD");
}

}  // namespace
