// Combo boxes (window class "ComboBox"): a drop-down list (CBS_DROPDOWNLIST) or a box with a
// list (CBS_DROPDOWN, CBS_SIMPLE). Entries have a text and item data; owner-drawn combo boxes
// are drawn by DrawItem, which the parent hands back to them (WM_DRAWITEM).
#pragma once
#include "win/mfc/CWnd.h"

class CComboBox : public CWnd {
public:
    CComboBox() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int GetCurSel() const;
    // CB_ERR for an index outside the list (the selection is then cleared, as with -1).
    int SetCurSel(int index);
    // Appends the entry (or inserts it in order with CBS_SORT); gives its index.
    int AddString(LPCTSTR text);
    // Inserts before index (-1: at the end); gives the index or CB_ERR.
    int InsertString(int index, LPCTSTR text);
    // Gives the number of entries left, or CB_ERR.
    int DeleteString(UINT index);
    void ResetContent();
    // The entry's text; CB_ERR for a bad index.
    int GetLBText(int index, CString& text) const;
    int GetLBText(int index, LPTSTR buffer) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    // The first entry after start that begins with text (ignoring case), wrapping round to
    // the top; start -1 searches from the top. CB_ERR when none does.
    int FindString(int start, LPCTSTR text) const;
    // The same with the whole text equal (ignoring case).
    int FindStringExact(int start, LPCTSTR text) const;
    // FindString, then selects the entry found (CB_ERR and no change when none).
    int SelectString(int start, LPCTSTR text);
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    BOOL GetDroppedState() const;
    void ShowDropDown(BOOL show = TRUE);
    void GetDroppedControlRect(LPRECT rect) const;
    int GetTopIndex() const;
    int SetTopIndex(int index);
    // The text of the selection box (a drop-down list: the selected entry's text).
    using CWnd::GetWindowText;

    // Owner drawing: called with the parent's WM_DRAWITEM, ... for this control.
    virtual void DrawItem(LPDRAWITEMSTRUCT item) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item) {}
    virtual int CompareItem(LPCOMPAREITEMSTRUCT item) { return 0; }
    virtual void DeleteItem(LPDELETEITEMSTRUCT item) {}

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
