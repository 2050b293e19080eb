// The font list's preview: a small pop-up beside the open list that shows the selected font's
// name written in that font.
#pragma once
#include "win/mfc/CFont.h"
#include "win/mfc/CWnd.h"

class CTipWnd : public CWnd {
public:
    CTipWnd() = default;

    // The pop-up with a thin border and no owner, hidden and of zero size; once.
    BOOL Create();
    // Shows the text in its own font (18 pixels high) at the point (screen), on top, without
    // taking the focus; nothing happens when the text is the one shown last.
    void ShowTip(const CPoint& point, const CString& text);
    const CString& text() const { return m_strText; }

protected:
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
    CString m_strText;
};
