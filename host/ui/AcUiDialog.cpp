/*
 * Hides a dialog chain while the command line has the user, remembering in m_hidden exactly the
 * windows it hid.
 */
#include "ui/AcUiDialog.h"

void CAcUiDialog::BeginEditorCommand() {
    if (inEditorCommand() || !zk::win::isWindow(m_hWnd)) return;
    // The dialog and the dialogs it was opened from, up to the main frame.
    for (HWND w = m_hWnd; zk::win::isWindow(w) && w->isClass(zk::win::kDialogClass); w = w->parent) {
        CWnd* dlg = CWnd::FromHandle(w);
        // A window already invisible is not recorded, so restore() will not bring it up.
        if (!dlg->IsWindowVisible()) continue;
        dlg->ShowWindow(SW_HIDE);
        m_hidden.push_back(dlg);
    }
}

void CAcUiDialog::restore() {
    // Reverse order shows the outermost owner first and the dialog itself last.
    for (auto it = m_hidden.rbegin(); it != m_hidden.rend(); ++it)
        if (zk::win::isWindow((*it)->m_hWnd)) (*it)->ShowWindow(SW_SHOW);
    m_hidden.clear();
    if (zk::win::isWindow(m_hWnd)) SetFocus();
}

void CAcUiDialog::CompleteEditorCommand(BOOL restoreDialogs) {
    if (restoreDialogs)
        restore();
    else
        m_hidden.clear();
}

void CAcUiDialog::CancelEditorCommand() { restore(); }
