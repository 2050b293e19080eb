/*
 * Shows the annotation settings, reads the controls into a DimSetChoice and hands that to the
 * apply functions. Both OK and Apply go through readChoice, so input is corrected in the same way
 * for both. OK leaves the style to its caller and passes the font in m_strFontName, while Apply
 * does the style and the existing annotations itself. The coordinate convention is shown from the
 * registry, the other values from the shared settings.
 */
#include "module/ui/DlgDimSet.h"

#include "module/frame/SettingsRegistry.h"
#include "module/frame/TextStyles.h"
#include "module/resources/resource.h"
#include "module/ui/AnnotationRestyle.h"
#include "module/ui/ScaleTextHeight.h"
#include "win/mfc/DataExchange.h"

// The handlers and CheckRadioButton work from a group's first id to its last, so the ids of each
// radio group must stay consecutive in the resource header.
BEGIN_MESSAGE_MAP(CDlgDimSet, CSmallDialog)
    ON_BN_CLICKED(IDC_APPLY, &CDlgDimSet::OnApply)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SURVEY_SYSTEM, IDC_NO_LETTERS, &CDlgDimSet::OnSystemClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_METRE_UNIT, IDC_MILLIMETRE_UNIT, &CDlgDimSet::OnUnitClicked)
END_MESSAGE_MAP()

CDlgDimSet::CDlgDimSet(CWnd* parent) : CSmallDialog(IDD_DIMSET, parent) {}

void CDlgDimSet::DoDataExchange(CDataExchange* dx) {
    CSmallDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_APPLY, m_btnApply);
    DDX_Control(dx, IDC_FONT, m_fontList);
    DDX_Control(dx, IDC_COLOR, m_colorList);
    DDX_Control(dx, IDC_LINE_WEIGHT, m_lineWeightList);
    DDX_Control(dx, IDC_TEXT_HEIGHT, m_heightBox);
    DDX_Control(dx, IDC_SEPARATOR, m_separatorBox);
    DDX_Control(dx, IDC_DECIMALS, m_decimalsList);
}

BOOL CDlgDimSet::OnInitDialog() {
    CSmallDialog::OnInitDialog();
    shadeConfirmButton(m_btnOK);
    shadeConfirmButton(m_btnApply);
    shadeCancelButton(m_btnCancel);

    AnnotationSettings& settings = annotationSettings();
    int scale = 0;
    // Must run before the height box is filled, since the flag decides which height is shown.
    readScaleTextHeight(scale, m_bScaleHeight);
    // OK reads back what the box shows: with the flag set, a height of 4 appears as 1500, and
    // confirming it unchanged stores 1500.
    m_heightBox.SetWindowText(heightText(shownTextHeight(settings.textHeight, m_bScaleHeight)));
    m_separatorBox.SetWindowText(settings.separator);
    // The list index is the number of decimals, so the value is brought into 0 to 6 before it
    // selects an entry.
    fixDecimalPlaces(settings);
    m_decimalsList.SetCurSel(settings.decimalPlaces);

    int colorEntry = m_colorList.FindItemByColorIndex(settings.colorIndex);
    // A colour the list does not offer yet is added to it, so that the current setting can still
    // be selected.
    if (colorEntry < 0) colorEntry = m_colorList.AddColorToMRU(settings.colorIndex);
    m_colorList.SetCurSel(colorEntry);
    const int weightEntry = m_lineWeightList.FindItemByLineWeight(settings.lineWeight);
    // A line weight missing from the list selects the first entry.
    m_lineWeightList.SetCurSel(weightEntry < 0 ? 0 : weightEntry);

    // The convention as last stored in the registry; the settings change only on OK or Apply.
    AnnotationSettings stored;
    // Read into a local object so that opening and cancelling the dialog leaves the convention in
    // the shared settings alone.
    readCoordinateSettings(stored);
    // A stored value that is neither of the two tested ones shows as the quadrant system.
    const int system = stored.coordSystem == kSurveyCoordinates ? IDC_SURVEY_SYSTEM
                       : stored.coordSystem == kNoAxisLetters   ? IDC_NO_LETTERS
                                                                : IDC_QUADRANT_SYSTEM;
    CheckRadioButton(IDC_SURVEY_SYSTEM, IDC_NO_LETTERS, system);
    CheckRadioButton(IDC_METRE_UNIT, IDC_MILLIMETRE_UNIT,
                     stored.coordUnit != kMetreUnit ? IDC_MILLIMETRE_UNIT : IDC_METRE_UNIT);

    m_fontList.FillForTextStyle(kAnnotationStyleName, kNewStyleFont);
    CenterWindow();
    return TRUE;
}

void CDlgDimSet::OnSystemClicked(UINT id) {
    // Checks the clicked button and clears the rest of its group.
    if (IsDlgButtonChecked(static_cast<int>(id))) CheckRadioButton(IDC_SURVEY_SYSTEM, IDC_NO_LETTERS, static_cast<int>(id));
}

void CDlgDimSet::OnUnitClicked(UINT id) {
    if (IsDlgButtonChecked(static_cast<int>(id)))
        CheckRadioButton(IDC_METRE_UNIT, IDC_MILLIMETRE_UNIT, static_cast<int>(id));
}

DimSetChoice CDlgDimSet::readChoice() {
    const AnnotationSettings& settings = annotationSettings();
    DimSetChoice choice;
    m_fontList.GetChosenFont(choice.fontName);
    CString text;
    m_heightBox.GetWindowText(text);
    choice.textHeight = typedTextHeight(text);
    m_separatorBox.GetWindowText(text);
    choice.separator = typedSeparator(text);
    choice.coordSystem = IsDlgButtonChecked(IDC_SURVEY_SYSTEM) ? kSurveyCoordinates
                         : IsDlgButtonChecked(IDC_NO_LETTERS)  ? kNoAxisLetters
                                                               : kQuadrantCoordinates;
    choice.coordUnit = IsDlgButtonChecked(IDC_METRE_UNIT) ? kMetreUnit : kMillimetreUnit;
    // GetCurSel gives -1 without a selection, which applyChoice takes as "keep the present
    // decimals".
    choice.decimalPlaces = m_decimalsList.GetCurSel();
    const int color = m_colorList.GetCurrentItemColorIndex();
    // A negative index means the list has no usable colour, so the present one is kept.
    choice.colorIndex = color >= 0 ? color : settings.colorIndex;
    choice.lineWeight = m_lineWeightList.GetCurrentItemLineWeight();
    return choice;
}

void CDlgDimSet::OnOK() {
    const DimSetChoice choice = readChoice();
    // Saved in a member because the list's window is gone once DoModal has returned.
    m_strFontName = choice.fontName;
    applyChoice(choice, annotationSettings());
    CSmallDialog::OnOK();
}

void CDlgDimSet::OnApply() {
    const DimSetChoice choice = readChoice();
    AnnotationSettings& settings = annotationSettings();
    applyChoiceWithoutTexts(choice, settings);
    // The style comes first: restyling measures each text with this style to set the length of its
    // line, so a later font change would leave the lines at the old font's widths.
    updateTextStyle(kAnnotationStyleName, choice.fontName, settings.textHeight);
    restyleAllAnnotations(settings.textHeight, settings.colorIndex, settings.lineWeight);
    // Closing with IDCANCEL keeps the caller from treating Apply as an OK and updating the style a
    // second time; m_strFontName is not filled on this way.
    EndDialog(IDCANCEL);
}
