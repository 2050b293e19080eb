// Push buttons, check boxes, radio buttons and group boxes (window class "Button").
#pragma once
#include "win/mfc/CWnd.h"

class CButton : public CWnd {
public:
    CButton() = default;
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    // The button's kind by its style (the low four bits).
    static bool isCheckBox(DWORD style);
    static bool isRadioButton(DWORD style);
};
