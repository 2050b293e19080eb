/*
 * Edits the leader angle, leader distance and text height in the shared annotation settings:
 * loaded when the dialog opens, written back on OK. The polyline dialog uses the same three
 * fields, so a change made here also shows there.
 */
#include "module/ui/DlgRegionLCrood.h"

#include "module/frame/AnnotationSettings.h"
#include "module/frame/ModuleResources.h"
#include "module/resources/resource.h"
#include "module/ui/DimSetValues.h"
#include "ui/AcadFrame.h"
#include "win/mfc/DataExchange.h"

CDlgRegionLCrood::CDlgRegionLCrood(CWnd* parent) : CSmallDialog(IDD_REGIONLCROOD, parent) {}

void CDlgRegionLCrood::DoDataExchange(CDataExchange* dx) {
    CSmallDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_REGION_LEADER_ANGLE, m_editLeaderAngle);
    DDX_Control(dx, IDC_REGION_LEADER_DISTANCE, m_editLeaderDistance);
    DDX_Control(dx, IDC_REGION_TEXT_HEIGHT, m_editTextHeight);
}

BOOL CDlgRegionLCrood::OnInitDialog() {
    // The base call binds the controls through DoDataExchange, so no SetValue may come before it.
    CSmallDialog::OnInitDialog();
    const AnnotationSettings& s = annotationSettings();
    m_editLeaderAngle.SetValue(s.leaderAngle);
    m_editTextHeight.SetValue(s.textHeight);
    m_editLeaderDistance.SetValue(s.leaderDistance);
    shadeCancelButton(m_btnCancel);
    shadeConfirmButton(m_btnOK);
    CenterWindow();
    return TRUE;
}

void CDlgRegionLCrood::OnOK() {
    AnnotationSettings& s = annotationSettings();
    s.leaderAngle = m_editLeaderAngle.GetValue();
    CString height;
    // Read as text, not as a number, for typedTextHeight's fallback: "-3" gives 4, as does a
    // height above 1000000.
    m_editTextHeight.GetWindowText(height);
    s.textHeight = typedTextHeight(height);
    s.leaderDistance = m_editLeaderDistance.GetValue();
    CSmallDialog::OnOK();
}

void showRegionLineSettings() {
    // Has to outlive the dialog, whose template comes from the module's resources.
    const ModuleResources resources;
    CDlgRegionLCrood dialog(acedGetAcadFrame());
    dialog.DoModal();
}
