// The host's colour list: "随层" (by layer, 256), "随块" (by block, 0), the seven standard index
// colours, then the recently used colours ("颜色 N"). Each entry's item data is its colour
// index. It fills itself when it is attached to its dialog item (DDX_Control) or created.
#pragma once
#include "win/mfc/CComboBox.h"

class CAcUiColorComboBox : public CComboBox {
public:
    CAcUiColorComboBox() = default;

    // The entry of the colour index, or -1.
    int FindItemByColorIndex(int colorIndex) const;
    // Adds the colour to the recently used ones (the most recent first, after the standard
    // colours) unless it is listed; gives its entry.
    int AddColorToMRU(int colorIndex);
    // The selected entry's colour index; -1 when none is selected.
    int GetCurrentItemColorIndex() const;
    // Selects the colour, adding it to the recently used ones when it is not listed.
    void SetCurrentItemColorIndex(int colorIndex);

protected:
    void PreSubclassWindow() override;

private:
    void fill();
};
