/*
 * Passes the parent's icons to a dialog at start-up and turns a press on its client area into a
 * caption press, which starts the system's window move.
 */
#include "module/ui/SmallDialog.h"

BEGIN_MESSAGE_MAP(CSmallDialog, CAcUiDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CSmallDialog::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    takeParentIcons(*this);
    return TRUE;
}

void CSmallDialog::OnLButtonDown(UINT flags, CPoint point) {
    moveByCaption(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}

void CSmallDialog::takeParentIcons(CWnd& dialog) {
    if (CWnd* parent = dialog.GetParent()) {
        dialog.SendMessage(WM_SETICON, ICON_BIG, parent->SendMessage(WM_GETICON, ICON_BIG));
        dialog.SendMessage(WM_SETICON, ICON_SMALL, parent->SendMessage(WM_GETICON, ICON_SMALL));
    }
}

void CSmallDialog::moveByCaption(CWnd& dialog, CPoint point) {
    // Posted, not sent, so the button handler finishes before the move begins.
    dialog.PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}
