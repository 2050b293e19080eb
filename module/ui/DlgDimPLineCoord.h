// The parameters of polyline annotation (template 228): equal spacing or every vertex, the
// start distance and spacing, the text height, and the angle and distance of the labels.
#pragma once
#include "kits/NumEdit.h"
#include "module/ui/SmallDialog.h"

class CDlgDimPLineCoord : public CSmallDialog {
public:
    explicit CDlgDimPLineCoord(CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Takes the boxes into the settings; a spacing of zero or less is refused (the dialog
    // stays), a text height of zero or less becomes 4.
    void OnOK() override;
    void OnEqualSpacing();
    void OnVertices();
    DECLARE_MESSAGE_MAP()

private:
    CxShadeButton m_btnOK;
    CxShadeButton m_btnCancel;
    CButton m_radioEqualSpacing;
    CButton m_radioVertices;
    CNumEdit m_editStartDistance;
    CNumEdit m_editInterval;
    CNumEdit m_editTextHeight;
    CNumEdit m_editLeaderAngle;
    CNumEdit m_editLeaderDistance;
};

// Shows the dialog over the host's main frame, with the module's resources current.
void showPolylineSettings();
