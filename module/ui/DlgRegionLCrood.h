// The parameters of region-line annotation (template 229): the angle and distance of the
// labels and the text height.
#pragma once
#include "kits/NumEdit.h"
#include "module/ui/SmallDialog.h"

class CDlgRegionLCrood : public CSmallDialog {
public:
    explicit CDlgRegionLCrood(CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Takes the boxes into the settings; a text height of zero or less becomes 4.
    void OnOK() override;

private:
    CxShadeButton m_btnOK;
    CxShadeButton m_btnCancel;
    CNumEdit m_editLeaderAngle;
    CNumEdit m_editLeaderDistance;
    CNumEdit m_editTextHeight;
};

// Shows the dialog over the host's main frame, with the module's resources current.
void showRegionLineSettings();
