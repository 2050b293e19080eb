/*
 * Carries two texts from the caller's members into the edit boxes and, on OK, back again. It
 * touches neither the annotation nor the settings.
 */
#include "module/ui/DlgEditCoord.h"

#include "module/resources/resource.h"
#include "win/mfc/DataExchange.h"

CDlgEditCoord::CDlgEditCoord(CWnd* parent) : CSmallDialog(IDD_EDITCOORD, parent) {}

void CDlgEditCoord::DoDataExchange(CDataExchange* dx) {
    CSmallDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_UPPER_TEXT, m_editUpper);
    DDX_Control(dx, IDC_LOWER_TEXT, m_editLower);
}

BOOL CDlgEditCoord::OnInitDialog() {
    CSmallDialog::OnInitDialog();
    shadeConfirmButton(m_btnOK);
    shadeCancelButton(m_btnCancel);
    m_editUpper.SetWindowText(m_strUpper);
    m_editLower.SetWindowText(m_strLower);
    CenterWindow();
    return TRUE;
}

void CDlgEditCoord::OnOK() {
    // Taken over as typed, without trimming or checks; after a cancel the members still hold the
    // caller's texts.
    m_editUpper.GetWindowText(m_strUpper);
    m_editLower.GetWindowText(m_strLower);
    CSmallDialog::OnOK();
}
