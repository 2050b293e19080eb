/*
 * Keeps a colour list in which each entry carries its colour index as item data, so lookup and
 * selection go by that number and not by the label. The fixed entries are put in first, and a
 * colour that is not listed is inserted right behind them.
 */
#include "ui/AcUiColorComboBox.h"

#include <algorithm>
#include <iterator>

namespace {

struct NamedColor {
    int index;
    const wchar_t* name;
};

constexpr NamedColor kStandard[] = {{256, L"随层"}, {0, L"随块"},   {1, L"红"}, {2, L"黄"}, {3, L"绿"},
                                    {4, L"青"},     {5, L"蓝"},     {6, L"洋红"}, {7, L"白"}};
constexpr int kStandardCount = static_cast<int>(std::size(kStandard));

}  // namespace

void CAcUiColorComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    fill();
}

void CAcUiColorComboBox::fill() {
    // A list that already has entries is left alone, so attaching again does not double the
    // standard colours.
    if (GetCount() > 0) return;
    for (const NamedColor& c : kStandard) SetItemData(AddString(c.name), static_cast<DWORD_PTR>(c.index));
}

int CAcUiColorComboBox::FindItemByColorIndex(int colorIndex) const {
    for (int i = 0; i < GetCount(); ++i)
        if (static_cast<int>(GetItemData(i)) == colorIndex) return i;
    return -1;
}

int CAcUiColorComboBox::AddColorToMRU(int colorIndex) {
    if (colorIndex < 0 || colorIndex > 256) return -1;
    const int found = FindItemByColorIndex(colorIndex);
    if (found >= 0) return found;
    CString name;
    name.Format(L"颜色 %d", colorIndex);
    // With the nine standard entries present a new colour lands at position 9 and pushes earlier
    // additions down; a shorter list takes it at its end.
    const int at = InsertString(std::min(kStandardCount, GetCount()), name);
    if (at >= 0) SetItemData(at, static_cast<DWORD_PTR>(colorIndex));
    return at;
}

int CAcUiColorComboBox::GetCurrentItemColorIndex() const {
    const int sel = GetCurSel();
    return sel < 0 ? -1 : static_cast<int>(GetItemData(sel));
}

void CAcUiColorComboBox::SetCurrentItemColorIndex(int colorIndex) {
    const int i = FindItemByColorIndex(colorIndex);
    // An index outside 0 to 256 yields -1 here, which clears the selection.
    SetCurSel(i >= 0 ? i : AddColorToMRU(colorIndex));
}
