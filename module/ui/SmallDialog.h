// What the module's small dialogs share: they take their parent's large and small icons, are
// centred on the parent, and move when the left button is pressed anywhere on their surface
// (outside the controls), as if their caption had been grabbed; their OK and Apply buttons are
// shaded in the button kit's style 7, Cancel in style 6.
#pragma once
#include "kits/ShadeButton.h"
#include "ui/AcUiDialog.h"

// The manners the module's dialogs share, also those that are not small: the parent's icons
// taken at start-up, and a left-button press on the surface moving the window.
void takeParentIcons(CWnd& dialog);
void dragByClientArea(CWnd& dialog, CPoint point);

class CSmallDialog : public CAcUiDialog {
public:
    CSmallDialog(UINT templateId, CWnd* parent) : CAcUiDialog(templateId, parent) {}

    static void shadeConfirmButton(CxShadeButton& button) { button.SetShade(SHS_HARDBUMP, 8, 10, 0, 0); }
    static void shadeCancelButton(CxShadeButton& button) { button.SetShade(SHS_SOFTBUMP, 8, 10, 0, 0); }
    // What other dialogs share with them: the parent's large and small icons, and a press of
    // the left button anywhere on the surface taken as a press on the caption.
    static void takeParentIcons(CWnd& dialog);
    static void moveByCaption(CWnd& dialog, CPoint point);

protected:
    // The base start-up, then the parent's icons; derived dialogs centre themselves
    // (CenterWindow) once they are filled.
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
