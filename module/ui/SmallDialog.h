// What the module's small dialogs share: they take their parent's large and small icons, are
// centred on the parent, and move when the left button is pressed anywhere on their surface
// (outside the controls), as if their caption had been grabbed.
#pragma once
#include "win/mfc/CDialog.h"

class CSmallDialog : public CDialog {
public:
    CSmallDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

protected:
    // The base start-up, then the parent's icons; derived dialogs centre themselves
    // (CenterWindow) once they are filled.
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
