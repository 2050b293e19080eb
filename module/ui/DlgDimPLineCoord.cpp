/*
 * Fills its boxes from the shared annotation settings when it opens and writes them back on OK,
 * after checking the spacing. The mode takes a shorter way: the radio handlers store it on the
 * click, and OnOK stores it again from the buttons' final state. Mode 2 means every vertex and 1
 * equal spacing.
 */
#include "module/ui/DlgDimPLineCoord.h"

#include "module/commands/PolylineAnnotation.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/ModuleResources.h"
#include "module/resources/resource.h"
#include "module/ui/DimSetValues.h"
#include "ui/AcadFrame.h"
#include "win/mfc/DataExchange.h"

BEGIN_MESSAGE_MAP(CDlgDimPLineCoord, CSmallDialog)
    ON_BN_CLICKED(IDC_PLINE_EQUAL_SPACING, &CDlgDimPLineCoord::OnEqualSpacing)
    ON_BN_CLICKED(IDC_PLINE_VERTICES, &CDlgDimPLineCoord::OnVertices)
END_MESSAGE_MAP()

CDlgDimPLineCoord::CDlgDimPLineCoord(CWnd* parent) : CSmallDialog(IDD_DIMPLINECOORD, parent) {}

// Only binds the controls to their windows; the values are moved by hand in OnInitDialog and OnOK.
// The base OnInitDialog runs this exchange, so it must come before any use of the members.
void CDlgDimPLineCoord::DoDataExchange(CDataExchange* dx) {
    CSmallDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_PLINE_EQUAL_SPACING, m_radioEqualSpacing);
    DDX_Control(dx, IDC_PLINE_VERTICES, m_radioVertices);
    DDX_Control(dx, IDC_PLINE_START_DISTANCE, m_editStartDistance);
    DDX_Control(dx, IDC_PLINE_INTERVAL, m_editInterval);
    DDX_Control(dx, IDC_TEXT_HEIGHT, m_editTextHeight);
    DDX_Control(dx, IDC_PLINE_LEADER_ANGLE, m_editLeaderAngle);
    DDX_Control(dx, IDC_PLINE_LEADER_DISTANCE, m_editLeaderDistance);
}

BOOL CDlgDimPLineCoord::OnInitDialog() {
    CSmallDialog::OnInitDialog();
    shadeConfirmButton(m_btnOK);
    shadeCancelButton(m_btnCancel);
    const AnnotationSettings& s = annotationSettings();
    m_editStartDistance.SetValue(s.plineStartDistance);
    m_editInterval.SetValue(s.plineInterval);
    m_editTextHeight.SetValue(s.textHeight);
    m_editLeaderAngle.SetValue(s.leaderAngle);
    m_editLeaderDistance.SetValue(s.leaderDistance);
    // Any mode other than 2 shows as equal spacing, so one button is checked whatever the setting
    // holds.
    const bool vertices = s.plineMode == 2;
    m_radioVertices.SetCheck(vertices ? BST_CHECKED : BST_UNCHECKED);
    m_radioEqualSpacing.SetCheck(vertices ? BST_UNCHECKED : BST_CHECKED);
    CenterWindow();
    return TRUE;
}

// A radio click switches the mode at once, so it stays even when the dialog is cancelled.
void CDlgDimPLineCoord::OnEqualSpacing() {
    // Acts only if the click left this button checked; the other one is then cleared by code,
    // which keeps the pair exclusive.
    if (m_radioEqualSpacing.GetCheck() != BST_CHECKED) return;
    m_radioVertices.SetCheck(BST_UNCHECKED);
    annotationSettings().plineMode = 1;
}

void CDlgDimPLineCoord::OnVertices() {
    if (m_radioVertices.GetCheck() != BST_CHECKED) return;
    m_radioEqualSpacing.SetCheck(BST_UNCHECKED);
    annotationSettings().plineMode = 2;
}

void CDlgDimPLineCoord::OnOK() {
    const double interval = m_editInterval.GetValue();
    // Written as a negation so that a value that is not a number is refused as well. The test
    // stands before the first assignment, so a refused OK leaves the distances, height and angle
    // in the settings untouched.
    if (!(interval > 0.0)) {
        AfxMessageBox(kIntervalRefused + 1);  // a message box needs no line feed
        m_editInterval.SetFocus();
        return;
    }
    AnnotationSettings& s = annotationSettings();
    s.plineStartDistance = m_editStartDistance.GetValue();
    s.plineInterval = interval;
    CString height;
    // The height is read as text so that typedTextHeight can apply its fallback: "0" or an empty
    // box becomes 4, "2.5" stays 2.5.
    m_editTextHeight.GetWindowText(height);
    s.textHeight = typedTextHeight(height);
    s.leaderAngle = m_editLeaderAngle.GetValue();
    s.leaderDistance = m_editLeaderDistance.GetValue();
    s.plineMode = m_radioVertices.GetCheck() == BST_CHECKED ? 2 : 1;
    CSmallDialog::OnOK();
}

void showPolylineSettings() {
    // Declared before the dialog, so it is destroyed after it and the template is loaded while the
    // module's resources are current.
    const ModuleResources resources;
    CDlgDimPLineCoord dialog(acedGetAcadFrame());
    dialog.DoModal();
}
