// The parameter dialog of COORDPARASET (template 200): coordinate system and unit, the font of
// the annotation style, colour, line weight, text height, separator and decimals. OK stores the
// choice in the settings and the registry (the command then updates the style); Apply does
// that, updates the style and restyles every annotation of the drawing, then closes as
// cancelled; Cancel changes no setting.
#pragma once
#include "kits/ShadeButton.h"
#include "module/ui/DimSetValues.h"
#include "module/ui/FontCombo.h"
#include "module/ui/SmallDialog.h"
#include "ui/AcUiColorComboBox.h"
#include "ui/AcUiEdit.h"
#include "ui/AcUiLineWeightComboBox.h"

class CDlgDimSet : public CSmallDialog {
public:
    explicit CDlgDimSet(CWnd* parent);

    CString m_strFontName;   // the font chosen, filled by OK (empty when none is selected)
    int m_bScaleHeight = 0;  // the drawing's scaled-height flag, read when the dialog opens

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnApply();
    void OnSystemClicked(UINT id);
    void OnUnitClicked(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    // The boxes and lists as the user left them.
    DimSetChoice readChoice();

    CxShadeButton m_btnOK;
    CxShadeButton m_btnCancel;
    CxShadeButton m_btnApply;
    CFontCombo m_fontList;
    CAcUiColorComboBox m_colorList;
    CAcUiLineWeightComboBox m_lineWeightList;
    CAcUiNumericEdit m_heightBox;
    CAcUiNumericEdit m_separatorBox;
    CComboBox m_decimalsList;
};
