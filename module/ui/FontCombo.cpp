/*
 * Keeps an owner-drawn font list in two sections told apart by item data: recent entries at the
 * top, the full collated list below. An entry's text is the key into the map of records, which
 * holds the font's kind and its recent flag. Filling the list loads the map, adds the names and
 * starts the timer. While the list is open the timer polls the selection and moves the preview;
 * closing it promotes the chosen font and hides the preview.
 */
#include "module/ui/FontCombo.h"

#include "ArxBase/ArxText.h"
#include "ed/AcedStatusBar.h"
#include "module/resources/resource.h"
#include "win/mfc/CDC.h"

namespace {

constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewPeriod = 500;  // milliseconds
// Also an index: after an insertion at 0, entry 6 is the seventh, the first one past the limit.
constexpr int kRecentFonts = 6;
constexpr DWORD_PTR kRecentEntry = 1;
constexpr int kIconWidth = 15;
constexpr int kTextIndent = 17;
constexpr COLORREF kTransparentColour = RGB(255, 0, 255);
constexpr int kPrinterImage = 0;
constexpr int kTrueTypeImage = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CFontCombo, CComboBox)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_CONTROL_REFLECT(CBN_SETFOCUS, &CFontCombo::OnSetFocusReflect)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, &CFontCombo::OnKillFocusReflect)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CFontCombo::OnCloseUpReflect)
END_MESSAGE_MAP()

int CFontCombo::OnCreate(LPCREATESTRUCT cs) {
    // A control attached to an existing window gets no WM_CREATE, so it is filled by a direct call
    // to FillFontList instead.
    if (CComboBox::OnCreate(cs) == -1) return -1;
    FillFontList();
    return 0;
}

void CFontCombo::OnDestroy() {
    // FillFontList takes an empty map as not yet filled, so a window created again on this object
    // gets its list anew.
    m_fontMap.clear();
    CComboBox::OnDestroy();
}

void CFontCombo::FillFontList() {
    if (!m_fontMap.empty()) return;  // once per window
    m_tip.Create();
    // The image list is not freed with the window, so it is built only while it holds no images.
    if (m_imageList.GetImageCount() == 0) m_imageList.Create(IDB_FONTTYPES, kIconWidth, 1, kTransparentColour);
    gatherFonts(m_fontMap);
    for (const CString& name : collatedFontNames(m_fontMap)) {
        const int at = AddString(name);
        SetItemData(at, 0);
    }
    SetTimer(kPreviewTimer, kPreviewPeriod, nullptr);
}

void CFontCombo::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr) return;
    // The colour and mode changes below are undone by the RestoreDC at the end, so they do not
    // leak into the next entry.
    const int saved = dc->SaveDC();
    COLORREF background = dc->GetBkColor();
    if (item->itemState & ODS_SELECTED) {
        background = GetSysColor(COLOR_HIGHLIGHT);
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    dc->SetBkMode(TRANSPARENT);
    const CRect rect(item->rcItem);
    dc->FillSolidRect(&rect, background);
    const int index = static_cast<int>(item->itemID);
    CString text;
    // An empty box is drawn with item id -1, which fails this test: only the background is
    // painted.
    if (index >= 0 && index < GetCount()) {
        GetLBText(index, text);
        text.Trim();
    }
    if (!text.IsEmpty()) {
        // Fonts of other kinds, and names without a record, get no icon, but their text keeps the
        // same indent.
        if (const CFontObj* record = fontRecord(text)) {
            if (record->m_nFontType == kTrueTypeFont)
                m_imageList.Draw(dc, kTrueTypeImage, rect.TopLeft(), ILD_TRANSPARENT);
            else if (record->m_nFontType == kPrinterFont)
                m_imageList.Draw(dc, kPrinterImage, rect.TopLeft(), ILD_TRANSPARENT);
        }
        dc->TextOut(rect.left + kTextIndent, rect.top, text);
        // The double rule between the recent section and the full list.
        if (item->itemData != 0 && GetItemData(index + 1) == 0) {
            // Only a recent entry followed by one of the full list gets here: with recent entries
            // at 0 to 2, that is entry 2, because entry 3 has data 0.
            TEXTMETRIC metrics{};
            dc->GetTextMetrics(&metrics);
            for (const int y : {rect.top + metrics.tmHeight, rect.top + metrics.tmHeight + 2}) {
                dc->MoveTo(rect.left, y);
                dc->LineTo(rect.right, y);
            }
        }
    }
    dc->RestoreDC(saved);
}

void CFontCombo::AddFont(const CString& name, int type) { addFont(m_fontMap, name, type); }

const CFontObj* CFontCombo::fontRecord(const CString& name) const {
    const auto it = m_fontMap.find(name);
    return it == m_fontMap.end() ? nullptr : it->second.get();
}

void CFontCombo::GetSelectedFont(CString& name) const {
    const int selected = GetCurSel();
    if (selected != CB_ERR) GetLBText(selected, name);
}

void CFontCombo::GetChosenFont(CString& name) const {
    CString selected;
    GetSelectedFont(selected);
    // The local string stays empty when nothing is selected, so both cases leave name untouched.
    if (!selected.IsEmpty() && selected != m_styleFont) name = selected;
}

void CFontCombo::PromoteRecentFont(const CString& name) {
    const auto it = m_fontMap.find(name);
    if (it == m_fontMap.end()) return;
    CFontObj& record = *it->second;
    // The flag means the font already has a copy in the recent section. The search from the top
    // meets that copy before the one in the full list, so the recent copy is the one moved, and
    // the section keeps its size.
    if (record.m_bRecent == 1) {
        const int at = FindStringExact(-1, name);
        if (at == CB_ERR) return;
        DeleteString(static_cast<UINT>(at));
        InsertString(0, name);
        SetItemData(0, kRecentEntry);
        // Deleting an entry can clear the selection, so it is set again on the new top entry.
        SetCurSel(0);
        return;
    }
    record.m_bRecent = 1;
    InsertString(0, name);
    SetItemData(0, kRecentEntry);
    // With six recent entries before the insertion there are now seven, at 0 to 6, and entry 6 is
    // the oldest. Data 0 at that index means the section still fits.
    if (GetItemData(kRecentFonts) == 0) return;
    CString dropped;
    GetLBText(kRecentFonts, dropped);
    if (dropped.IsEmpty()) return;
    // Clearing the flag lets the dropped font be promoted as a new one later; its copy in the full
    // list stays.
    if (const auto old = m_fontMap.find(dropped); old != m_fontMap.end()) old->second->m_bRecent = 0;
    DeleteString(kRecentFonts);
}

void CFontCombo::OnSetFocusReflect() { GetWindowText(m_strSavedText); }

void CFontCombo::OnKillFocusReflect() {
    // Only typed text that selected nothing is checked. It stays if it equals an entry apart from
    // case; otherwise the text saved on gaining the focus comes back.
    if (GetCurSel() != CB_ERR) return;
    CString text;
    GetWindowText(text);
    if (FindStringExact(-1, text) == CB_ERR) SetWindowText(m_strSavedText);
}

void CFontCombo::OnCloseUpReflect() {
    OnKillFocusReflect();
    CString chosen;
    if (GetCurSel() != CB_ERR) {
        GetSelectedFont(chosen);
        PromoteRecentFont(chosen);
    }
    m_tip.ShowWindow(SW_HIDE);
}

void CFontCombo::OnTimer(UINT_PTR id) {
    const int selected = GetCurSel();
    if (GetDroppedState() && selected != CB_ERR) {
        CRect list;
        GetDroppedControlRect(&list);
        CString text;
        GetLBText(selected, text);
        // With rows 16 pixels high, row 7 at the top and entry 9 selected, the preview stands 16 *
        // (9 - 7 + 1) = 48 pixels below the rectangle's top.
        const CPoint at(list.right + 5, list.top + GetItemHeight(selected) * (selected - GetTopIndex() + 1));
        m_tip.ShowTip(at, text);
    }
    CComboBox::OnTimer(id);
}

void CFontCombo::FillForTextStyle(const CString& styleName, const CString& newStyleFont) {
    acedSetStatusBarProgressMeter(L"请稍候...", 0, 100);
    FillFontList();
    CString font;
    if (!ArxText::Arx_GetTextStyleFontName(styleName, font)) font = newStyleFont;
    // A style without a font name selects nothing (an empty name would match every entry).
    if (!font.IsEmpty()) {
        CString key = font;
        key.MakeUpper();
        int at = FindString(0, key);
        // The style's font is shown even when this machine does not list it (a shape font the
        // Fonts folder lacks, a face not installed), so the box never opens blank.
        if (at == CB_ERR) at = listFont(font);
        SetCurSel(at);
        // The prefix search may land on a longer name than the style holds, so the entry's own
        // text is kept; GetChosenFont compares against that.
        GetLBText(at, m_styleFont);
    }
    acedRestoreStatusBar();
}

int CFontCombo::listFont(const CString& name) {
    // The record must exist for fontRecord to find the entry; this kind draws no icon.
    AddFont(name, kPlainFont);
    int at = 0;
    CString text;
    for (; at < GetCount(); ++at) {
        GetLBText(at, text);
        // Recent entries are passed over by their data. With two of them above Arial and Times,
        // Romans stops at Times, index 3; a name after all others ends at GetCount and is
        // appended.
        if (GetItemData(at) == 0 && name.Collate(text) < 0) break;
    }
    at = InsertString(at, name);
    SetItemData(at, 0);
    return at;
}
