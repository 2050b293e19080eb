/*
 * Runs dialogs from scripted lines and checks that DoDataExchange carries members into the
 * controls at the start and back on OK. A dump line prints what the controls show, and the members
 * are read after DoModal returns. Text that is not a number, or a number out of range, refuses OK
 * and leaves the dialog running on the lines that follow.
 */
#include <gtest/gtest.h>

#include "ScriptedLines.h"
#include "TestDialog.h"

namespace {

// A dialog whose name box is read as a number on OK.
struct NumberDialog : CTestDialog {
    double value = 1.5;
    int count = 3;
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kNameBox, value);
        DDX_Text(dx, kCount, count);
        // The check follows the exchange of the same value, since it tests what that exchange has
        // just read into count.
        DDV_MinMaxInt(dx, count, 0, 10);
    }
};

TEST(DataExchange, NumbersOutAndBack) {
    ScriptedLines lines{L"@dump", L"@901 = 2.75", L"@ok"};
    HeadlessRun run(lines);
    NumberDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(lines.printed.find(L"901 edit \"1.5\""), std::wstring::npos);
    EXPECT_NE(lines.printed.find(L"906 button \"3\""), std::wstring::npos);
    EXPECT_DOUBLE_EQ(dlg.value, 2.75);
    EXPECT_EQ(dlg.count, 3);
}

TEST(DataExchange, ANumberThatDoesNotReadKeepsTheDialogOpen) {
    ScriptedLines lines{L"@901 = abc", L"@ok", L"@dump", L"@901 = 1e3", L"@ok"};
    HeadlessRun run(lines);
    NumberDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const size_t message = lines.printed.find(L"请输入一个数字。");
    // Searching from the message onwards proves that the dump was printed after the refusal.
    ASSERT_NE(message, std::wstring::npos);
    // The focus went back to the box with the bad text.
    EXPECT_NE(lines.printed.find(L"901 edit \"abc\" visible enabled focus", message), std::wstring::npos);
    EXPECT_DOUBLE_EQ(dlg.value, 1000.0);
}

TEST(DataExchange, RangeCheckFails) {
    struct Range : NumberDialog {
        BOOL OnInitDialog() override {
            NumberDialog::OnInitDialog();
            // The base call has already written out 3, so the text must be replaced after it; OK
            // then reads 11, which is above the limit of 10.
            SetDlgItemText(kCount, L"11");
            return TRUE;
        }
    };
    ScriptedLines lines{L"@ok"};
    HeadlessRun run(lines);
    Range dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);  // OK refused, then the end of the input cancels
    EXPECT_NE(lines.printed.find(L"请输入一个介于 0 和 10 之间的整数。"), std::wstring::npos);
    EXPECT_EQ(dlg.count, 11);  // as on the platform, read before the check refused it
}

TEST(DataExchange, RadioIndexAndComboString) {
    struct Strings : CTestDialog {
        CString entry = L"二";
        void DoDataExchange(CDataExchange* dx) override {
            DDX_Radio(dx, kRadioA, m_radio);
            DDX_CBString(dx, kList, entry);
        }
    };
    ScriptedLines lines{L"@dump", L"@903 click", L"@905 select 零", L"@ok"};
    HeadlessRun run(lines);
    Strings dlg;
    // The index counts from the first radio button of the group, so 1 checks control 904, and the
    // click on 903 brings back 0.
    dlg.m_radio = 1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(lines.printed.find(L"904 radio \"乙\" checked"), std::wstring::npos);
    EXPECT_NE(lines.printed.find(L"905 droplist \"二\" visible enabled sel=2"), std::wstring::npos);
    EXPECT_EQ(dlg.m_radio, 0);
    EXPECT_EQ(dlg.entry, L"零");
}

}  // namespace
