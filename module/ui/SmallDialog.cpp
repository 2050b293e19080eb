#include "module/ui/SmallDialog.h"

BEGIN_MESSAGE_MAP(CSmallDialog, CAcUiDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CSmallDialog::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    if (CWnd* parent = GetParent()) {
        SendMessage(WM_SETICON, ICON_BIG, parent->SendMessage(WM_GETICON, ICON_BIG));
        SendMessage(WM_SETICON, ICON_SMALL, parent->SendMessage(WM_GETICON, ICON_SMALL));
    }
    return TRUE;
}

void CSmallDialog::OnLButtonDown(UINT flags, CPoint point) {
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    CAcUiDialog::OnLButtonDown(flags, point);
}
