// The small dialog that asks for a number prefix or suffix of the coordinate table (template
// 220): the caller sets the title, which becomes the caption; OK keeps the typed text as value.
#pragma once
#include "kits/ShadeButton.h"
#include "module/ui/SmallDialog.h"
#include "win/mfc/CEdit.h"

class CDlgNo : public CSmallDialog {
public:
    explicit CDlgNo(CWnd* parent);

    CString m_strTitle = L"序号前缀:";
    CString m_strValue;  // the text typed, filled by OK

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CEdit m_valueBox;
    CxShadeButton m_btnOK;
};
