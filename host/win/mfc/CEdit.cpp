/*
 * Keeps an edit box's text in the window and its selection as one flag, m_selectAll, which SetSel
 * sets and ReplaceSel and Clear use up.
 */
#include "win/mfc/CEdit.h"

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(zk::win::kEditClass, L"", style, rect, parent, id);
}

// Headless the caret stays at the end of the text: a selection is the whole text or nothing.
void CEdit::SetSel(int start, int end, BOOL) { m_selectAll = start == 0 && end == -1; }

void CEdit::GetSel(int& start, int& end) const {
    // With nothing selected both ends equal the text length, the place where ReplaceSel appends.
    start = m_selectAll ? 0 : GetWindowTextLength();
    end = GetWindowTextLength();
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    CString t;
    // A full selection starts from an empty string, so the new text replaces everything.
    if (!m_selectAll) GetWindowText(t);
    t += text ? text : L"";
    m_selectAll = false;
    SetWindowText(t);
}

void CEdit::SetLimitText(UINT max) {
    if (m_hWnd) m_hWnd->textLimit = max;
}

// A stored limit of zero means none was set and reads as 30000.
UINT CEdit::GetLimitText() const { return m_hWnd && m_hWnd->textLimit ? m_hWnd->textLimit : 30000; }

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    if (!m_hWnd) return FALSE;
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    return TRUE;
}

void CEdit::Clear() {
    if (m_selectAll) SetWindowText(L"");
    m_selectAll = false;
}
