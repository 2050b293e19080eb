// CNumEdit: the grid kit's numeric edit box. Typing keeps to a decimal number: digits, one
// decimal point, and a sign only as the first character; other characters are refused.
// The module sets it from a double with "%G" and reads it as the text's leading number.
#pragma once
#include "win/mfc/CEdit.h"

class CNumEdit : public CEdit {
public:
    CNumEdit() = default;

    // The text "%G" of the value (4.0 shows as 4, 2.5 as 2.5).
    void SetValue(double value);
    // The leading number of the text (_wtof); 0 when there is none.
    double GetValue() const;
    // Whether the character may be typed after text (at the end, where the caret is).
    static bool accepts(const CString& text, wchar_t ch);

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};
