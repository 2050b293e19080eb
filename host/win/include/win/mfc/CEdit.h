// Edit boxes (window class "Edit"). Typed characters come as WM_CHAR: the box puts them in
// at the end of its text, unless its style refuses them (ES_NUMBER, ES_READONLY).
#pragma once
#include "win/mfc/CWnd.h"

class CEdit : public CWnd {
public:
    CEdit() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    void SetLimitText(UINT max);
    UINT GetLimitText() const;
    void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void Clear();

private:
    bool m_selectAll = false;
};
