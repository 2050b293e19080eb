// The base of the dialogs the user can resize: controls anchored to points of the client area
// (percentages of its width and height) keep their offsets from those points on every size
// change. The dialog cannot be made smaller than it was after start-up, and shows a size grip
// in its lower-right corner unless it is maximised.
#pragma once
#include <vector>

#include "ui/AcUiDialog.h"

// Anchors: (horizontal percent, vertical percent) of the client size.
inline const CSize TOP_LEFT(0, 0);
inline const CSize TOP_RIGHT(100, 0);
inline const CSize BOTTOM_LEFT(0, 100);
inline const CSize BOTTOM_RIGHT(100, 100);
// As a second anchor: the same as the first (the control keeps its size).
inline const CSize NOANCHOR(-1, -1);

class CResizableDialog : public CAcUiDialog {
public:
    explicit CResizableDialog(UINT templateId, CWnd* parent = nullptr) : CAcUiDialog(templateId, parent) {}

    // Remembers the control's offsets from its two anchor points (now).
    void anchorControl(CWnd* control, CSize first, CSize second = NOANCHOR);
    void anchorControl(UINT id, CSize first, CSize second = NOANCHOR);
    // The size after start-up, below which the dialog cannot be dragged.
    CSize minimumSize() const { return m_minimum; }
    bool sizeGripShown() const;

protected:
    // The host dialog's start-up; then the current size is the minimum and the grip is made.
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    LRESULT OnNcHitTest(CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct Anchored {
        HWND wnd;
        CSize first, second;
        CSize offsetFirst, offsetSecond;
    };
    CPoint anchorPoint(CSize anchor) const;
    void layout();
    void placeGrip();

    std::vector<Anchored> m_anchored;
    CSize m_minimum;
    CWnd m_grip;
    bool m_showGrip = true;
};
