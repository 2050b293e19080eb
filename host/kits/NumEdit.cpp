/*
 * Checks each typed character against the box's current text before the edit control gets it, and
 * converts between that text and a double.
 */
#include "kits/NumEdit.h"

#include <cwctype>

#include "win/NumberText.h"

BEGIN_MESSAGE_MAP(CNumEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

bool CNumEdit::accepts(const CString& text, wchar_t ch) {
    if (std::iswdigit(ch)) return true;
    if (ch == L'-' || ch == L'+') return text.IsEmpty();
    if (ch == L'.') return text.Find(L'.') < 0;
    // Editing keys (backspace, ...) are the box's own.
    return ch < L' ';
}

void CNumEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    CString text;
    GetWindowText(text);
    if (accepts(text, static_cast<wchar_t>(ch))) CEdit::OnChar(ch, repeat, flags);
}

void CNumEdit::SetValue(double value) {
    CString t;
    // Keeps six significant digits: 1234567 becomes 1.23457E+06.
    t.Format(L"%G", value);
    SetWindowText(t);
}

double CNumEdit::GetValue() const {
    CString t;
    GetWindowText(t);
    return _wtof(t);
}
