/*
 * Fills a list with three special entries and the fixed weights, each carrying its value as item
 * data, by which entries are found and read back.
 */
#include "ui/AcUiLineWeightComboBox.h"

namespace {
// The platform's line weights, hundredths of a millimetre.
constexpr int kWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                            53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
}  // namespace

void CAcUiLineWeightComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    if (GetCount() > 0) return;
    // The negative codes survive the unsigned item data because readers cast it back to int.
    SetItemData(AddString(L"随层"), static_cast<DWORD_PTR>(-1));
    SetItemData(AddString(L"随块"), static_cast<DWORD_PTR>(-2));
    SetItemData(AddString(L"默认"), static_cast<DWORD_PTR>(-3));
    for (int w : kWeights) {
        CString name;
        // Two padded digits keep small weights right: 5 becomes 0.05 and 106 becomes 1.06.
        name.Format(L"%d.%02d 毫米", w / 100, w % 100);
        SetItemData(AddString(name), static_cast<DWORD_PTR>(w));
    }
}

int CAcUiLineWeightComboBox::FindItemByLineWeight(int lineWeight) const {
    for (int i = 0; i < GetCount(); ++i)
        if (static_cast<int>(GetItemData(i)) == lineWeight) return i;
    return -1;
}

int CAcUiLineWeightComboBox::GetCurrentItemLineWeight() const {
    const int sel = GetCurSel();
    // No selection reads the same as the default entry, so callers cannot tell them apart.
    return sel < 0 ? -3 : static_cast<int>(GetItemData(sel));
}

BOOL CAcUiLineWeightComboBox::SetCurrentItemLineWeight(int lineWeight) {
    const int i = FindItemByLineWeight(lineWeight);
    if (i < 0) return FALSE;
    SetCurSel(i);
    return TRUE;
}
