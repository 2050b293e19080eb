// Dialogs: a window made from a dialog template, shown modally by DoModal. The back end runs
// the modal loop (windowBackend()); DoModal gives the value passed to EndDialog (IDOK,
// IDCANCEL, ...) or -1 when the dialog cannot be shown (no template, no back end).
#pragma once
#include "win/mfc/CFont.h"
#include "win/mfc/CWnd.h"
#include "win/mfc/DialogTemplate.h"

class CDataExchange;

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    void EndDialog(int result);
    // TRUE: controls to members, with the checks of DoDataExchange; FALSE: members to controls.
    // FALSE when a check failed (its message was shown and the focus put on the control).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Pixels of a rectangle given in this dialog's units.
    void MapDialogRect(LPRECT rect) const;
    void NextDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    UINT m_nIDHelp = 0;               // the template's id
    CWnd* m_pParentWnd = nullptr;

    // While the modal loop runs: whether EndDialog was called, and its value.
    bool modalEnded() const { return m_ended; }
    int modalResult() const { return m_result; }
    const zk::win::DialogTemplate* dialogTemplate() const { return m_template; }

    DECLARE_MESSAGE_MAP()

protected:
    // Runs after the controls exist: UpdateData(FALSE). TRUE: the kit puts the focus on the
    // first control that takes it.
    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), then EndDialog(IDOK).
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx) {}

private:
    bool createFromTemplate();
    void destroyAfterModal();

    const zk::win::DialogTemplate* m_template = nullptr;
    CFont m_templateFont;
    bool m_ended = false;
    int m_result = -1;
};

// A message box: the back end shows it; without one it gives IDCANCEL for boxes with a
// cancel button, IDOK for the others.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
