// The host's line-weight list: "随层" (by layer, -1), "随块" (by block, -2), "默认" (default,
// -3), then the line weights from 0.00 to 2.11 mm ("0.25 毫米"). Each entry's item data is its
// line weight in hundredths of a millimetre. It fills itself when attached or created.
#pragma once
#include "win/mfc/CComboBox.h"

class CAcUiLineWeightComboBox : public CComboBox {
public:
    CAcUiLineWeightComboBox() = default;

    // The entry of the line weight, or -1.
    int FindItemByLineWeight(int lineWeight) const;
    // The selected entry's line weight; -3 (default) when none is selected.
    int GetCurrentItemLineWeight() const;
    // Selects the line weight's entry; FALSE (no change) when it has none.
    BOOL SetCurrentItemLineWeight(int lineWeight);

protected:
    void PreSubclassWindow() override;
};
