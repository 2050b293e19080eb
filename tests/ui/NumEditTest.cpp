/*
 * Checks a numeric edit box from two sides: what remains of typed characters, and how numbers are
 * written to and read from its text. Typing is filtered key by key as WM_CHAR arrives, whereas
 * SetWindowText can put in text that is no number, so reading has to cope with that.
 */
#include <gtest/gtest.h>

#include "kits/NumEdit.h"

namespace {

// Typing goes through WM_CHAR, as from the keyboard (or a script's `@ID = TEXT`).
CString typed(const wchar_t* keys) {
    CNumEdit box;
    EXPECT_TRUE(box.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 1));
    for (const wchar_t* k = keys; *k; ++k) box.SendMessage(WM_CHAR, static_cast<WPARAM>(*k));
    CString text;
    box.GetWindowText(text);
    return text;
}

TEST(NumEdit, TypingKeepsToADecimalNumber) {
    struct Case {
        const wchar_t* keys;
        const wchar_t* text;
    };
    // A refused key is dropped and typing goes on: the second point of 1.2.3 vanishes and leaves
    // 1.23. A sign counts only at the front, and a backspace makes room for a new one.
    const Case cases[] = {
        {L"12.5", L"12.5"}, {L"1.2.3", L"1.23"}, {L"-5", L"-5"},   {L"+5", L"+5"}, {L"5-", L"5"},
        {L"--5", L"-5"},    {L"abc", L""},       {L"1e5", L"15"},  {L".5", L".5"}, {L"-.5.", L"-.5"},
        {L"12\b3", L"13"},  {L"-\b+", L"+"},     {L"1 2", L"12"},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.keys), c.text) << c.keys;
}

TEST(NumEdit, SetWithGAndReadAsTheLeadingNumber) {
    CNumEdit box;
    ASSERT_TRUE(box.Create(WS_VISIBLE, CRect(0, 0, 80, 20), nullptr, 1));
    // The %G form keeps six significant digits and turns to an exponent from 1E+06 upwards; 0.0001
    // is the smallest power of ten still written out.
    const std::pair<double, const wchar_t*> shown[] = {{4.0, L"4"}, {2.5, L"2.5"}, {1500.0, L"1500"},
                                                       {0.0001, L"0.0001"}, {1e7, L"1E+07"}, {-3.25, L"-3.25"}};
    CString text;
    for (auto [value, expected] : shown) {
        box.SetValue(value);
        box.GetWindowText(text);
        EXPECT_EQ(text, expected);
    }
    // Leading space is skipped and reading stops at the first character that does not fit; with no
    // number at all the value is 0.
    const std::pair<const wchar_t*, double> read[] = {{L"3.5kg", 3.5}, {L"abc", 0.0}, {L"", 0.0}, {L" -2", -2.0}};
    for (auto [t, value] : read) {
        box.SetWindowText(t);
        EXPECT_DOUBLE_EQ(box.GetValue(), value) << t;
    }
}

}  // namespace
