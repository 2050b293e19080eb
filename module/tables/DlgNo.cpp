/*
 * Runs a one-field prompt that copies its text out only on OK, so a cancelled dialog leaves
 * m_strValue as it was.
 */
#include "module/tables/DlgNo.h"

#include "module/resources/resource.h"
#include "win/mfc/DataExchange.h"

CDlgNo::CDlgNo(CWnd* parent) : CSmallDialog(IDD_NUMBER_AFFIX, parent) {}

void CDlgNo::DoDataExchange(CDataExchange* dx) {
    CSmallDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_NUMBER_AFFIX, m_valueBox);
    DDX_Control(dx, IDOK, m_btnOK);
}

BOOL CDlgNo::OnInitDialog() {
    CSmallDialog::OnInitDialog();
    shadeConfirmButton(m_btnOK);
    SetWindowText(m_strTitle);
    CenterWindow();
    return TRUE;
}

void CDlgNo::OnOK() {
    // Read before the base OnOK, while the edit window surely exists.
    m_valueBox.GetWindowText(m_strValue);
    CSmallDialog::OnOK();
}
