// The coordinate edit dialog of EDITDIM (template 203): the annotation's upper and lower texts
// in two boxes, one above and one below a line that stands for the text line.
#pragma once
#include "module/ui/SmallDialog.h"
#include "win/mfc/CEdit.h"

class CDlgEditCoord : public CSmallDialog {
public:
    explicit CDlgEditCoord(CWnd* parent);

    // Set by the caller before the dialog opens; read back after OK.
    CString m_strUpper;
    CString m_strLower;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CxShadeButton m_btnOK;
    CxShadeButton m_btnCancel;
    CEdit m_editUpper;
    CEdit m_editLower;
};
