/*
 * Implements a combo box directly on the kit's window record: entries, selection, text and drop
 * state are read and written there, not through messages. AddString finds the place and leaves the
 * insertion to InsertString, ResetContent empties the list through DeleteString, and SelectString
 * joins FindString to SetCurSel. Insertions and deletions move the selected index along with its
 * entry. Owner-draw requests come back through OnChildNotify, which hands them to the item
 * methods.
 */
#include "win/mfc/CComboBox.h"

#include <cwchar>

#include "win/WinTypes.h"

using zk::win::ListItem;

namespace {

// The length test comes first, so a text shorter than the prefix never matches; an empty prefix
// matches every text.
bool startsWithNoCase(const std::wstring& text, const wchar_t* prefix) {
    const size_t n = std::wcslen(prefix);
    return text.size() >= n && _wcsnicmp(text.c_str(), prefix, n) == 0;
}

bool isDropDownList(DWORD style) { return (style & 0x3) == CBS_DROPDOWNLIST; }

}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CWnd::Create(zk::win::kComboBoxClass, L"", style, rect, parent, id)) return FALSE;
    // The height asked for is kept as that of the open list, which GetDroppedControlRect uses
    // later.
    m_hWnd->droppedHeight = rect.bottom - rect.top;
    return TRUE;
}

int CComboBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : 0; }

int CComboBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : CB_ERR; }

// An index out of range, such as -1, clears both selection and text and gives CB_ERR. No
// notification goes to the parent from here.
int CComboBox::SetCurSel(int index) {
    if (!m_hWnd) return CB_ERR;
    const bool valid = index >= 0 && index < GetCount();
    m_hWnd->curSel = valid ? index : -1;
    m_hWnd->text = valid ? m_hWnd->items[static_cast<size_t>(index)].text : std::wstring();
    zk::win::changed(m_hWnd);
    return valid ? index : CB_ERR;
}

int CComboBox::AddString(LPCTSTR text) {
    if (!m_hWnd) return CB_ERR;
    int at = GetCount();
    if (m_hWnd->style & CBS_SORT) {
        at = 0;
        // Equal texts are passed over, so a new entry lands after them: adding "b" to "a", "B",
        // "c" stops at index 2.
        while (at < GetCount() && _wcsicmp(m_hWnd->items[static_cast<size_t>(at)].text.c_str(), text ? text : L"") <= 0)
            ++at;
    }
    return InsertString(at, text);
}

int CComboBox::InsertString(int index, LPCTSTR text) {
    if (!m_hWnd) return CB_ERR;
    if (index < 0) index = GetCount();
    if (index > GetCount()) return CB_ERR;
    m_hWnd->items.insert(m_hWnd->items.begin() + index, ListItem{text ? text : L"", 0});
    // Keeps the same entry selected: with entry 2 selected, inserting at 2 makes it 3, while
    // inserting at 3 leaves it. Without a selection, -1 stays below every valid index.
    if (m_hWnd->curSel >= index) ++m_hWnd->curSel;
    zk::win::changed(m_hWnd);
    return index;
}

int CComboBox::DeleteString(UINT index) {
    if (!m_hWnd || index >= m_hWnd->items.size()) return CB_ERR;
    // Filled in before the erase, because the entry's data is gone afterwards and DeleteItem still
    // needs it.
    DELETEITEMSTRUCT d{ODT_COMBOBOX, m_hWnd->id, index, m_hWnd, m_hWnd->items[index].data};
    m_hWnd->items.erase(m_hWnd->items.begin() + index);
    const int i = static_cast<int>(index);
    if (m_hWnd->curSel == i) {
        m_hWnd->curSel = -1;
        // A drop-down list shows only the selected entry, so its text goes too; the other styles
        // keep what their edit field holds.
        if (isDropDownList(m_hWnd->style)) m_hWnd->text.clear();
    } else if (m_hWnd->curSel > i) {
        --m_hWnd->curSel;
    }
    if (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) DeleteItem(&d);
    zk::win::changed(m_hWnd);
    return GetCount();
}

// Goes through DeleteString so that DeleteItem runs for every owner-drawn entry; starting at the
// end means no entries have to be shifted.
void CComboBox::ResetContent() {
    while (GetCount() > 0) DeleteString(static_cast<UINT>(GetCount() - 1));
    if (m_hWnd) m_hWnd->text.clear();
}

int CComboBox::GetLBText(int index, CString& text) const {
    if (index < 0 || index >= GetCount()) return CB_ERR;
    text = m_hWnd->items[static_cast<size_t>(index)].text.c_str();
    return text.GetLength();
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const {
    if (index < 0 || index >= GetCount() || buffer == nullptr) return CB_ERR;
    const std::wstring& t = m_hWnd->items[static_cast<size_t>(index)].text;
    // Copies the terminating null as well, so the buffer must have room for GetLBTextLen plus one
    // characters.
    std::wmemcpy(buffer, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}

int CComboBox::GetLBTextLen(int index) const {
    if (index < 0 || index >= GetCount()) return CB_ERR;
    return static_cast<int>(m_hWnd->items[static_cast<size_t>(index)].text.size());
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    // The error value has the same type as the data, so an entry that stores this very value
    // cannot be told from a bad index.
    if (index < 0 || index >= GetCount()) return static_cast<DWORD_PTR>(CB_ERR);
    return m_hWnd->items[static_cast<size_t>(index)].data;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    if (index < 0 || index >= GetCount()) return CB_ERR;
    m_hWnd->items[static_cast<size_t>(index)].data = data;
    return CB_OKAY;
}

namespace {
template <class Match>
int findFrom(const std::vector<ListItem>& items, int start, Match match) {
    const int n = static_cast<int>(items.size());
    // A start out of range counts as -1, which begins at entry 0. The search wraps and tries the
    // start entry last: with 4 entries and start 2 the order is 3, 0, 1, 2. An empty list skips
    // the loop.
    if (start < -1 || start >= n) start = -1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (match(items[static_cast<size_t>(i)].text)) return i;
    }
    return CB_ERR;
}
}  // namespace

int CComboBox::FindString(int start, LPCTSTR text) const {
    if (!m_hWnd || text == nullptr) return CB_ERR;
    return findFrom(m_hWnd->items, start, [text](const std::wstring& t) { return startsWithNoCase(t, text); });
}

int CComboBox::FindStringExact(int start, LPCTSTR text) const {
    if (!m_hWnd || text == nullptr) return CB_ERR;
    return findFrom(m_hWnd->items, start, [text](const std::wstring& t) { return _wcsicmp(t.c_str(), text) == 0; });
}

int CComboBox::SelectString(int start, LPCTSTR text) {
    const int i = FindString(start, text);
    if (i == CB_ERR) return CB_ERR;
    return SetCurSel(i);
}

// One height serves the whole control, so the index plays no part here or in SetItemHeight.
int CComboBox::GetItemHeight(int index) const { return m_hWnd ? m_hWnd->itemHeight : CB_ERR; }

int CComboBox::SetItemHeight(int index, UINT height) {
    if (!m_hWnd) return CB_ERR;
    m_hWnd->itemHeight = static_cast<int>(height);
    zk::win::changed(m_hWnd);
    return CB_OKAY;
}

BOOL CComboBox::GetDroppedState() const { return m_hWnd && m_hWnd->droppedDown ? TRUE : FALSE; }

void CComboBox::ShowDropDown(BOOL show) {
    if (!m_hWnd || (m_hWnd->droppedDown == (show != FALSE))) return;
    // Sent before the state changes, so a handler can still fill the list before it is marked
    // open; the closing code below follows the change instead.
    if (show) zk::win::notifyParent(m_hWnd, CBN_DROPDOWN);
    m_hWnd->droppedDown = show != FALSE;
    zk::win::changed(m_hWnd);
    if (!show) zk::win::notifyParent(m_hWnd, CBN_CLOSEUP);
}

void CComboBox::GetDroppedControlRect(LPRECT rect) const {
    if (!rect) return;
    GetWindowRect(rect);
    // The open height never makes the rectangle shorter than the closed control.
    if (m_hWnd) rect->bottom = rect->top + std::max<LONG>(m_hWnd->droppedHeight, rect->bottom - rect->top);
}

int CComboBox::GetTopIndex() const { return m_hWnd ? m_hWnd->topIndex : CB_ERR; }

int CComboBox::SetTopIndex(int index) {
    if (!m_hWnd || index < 0 || index >= GetCount()) return CB_ERR;
    m_hWnd->topIndex = index;
    return CB_OKAY;
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    // The comparison's own value is the answer here, so this case returns early instead of falling
    // through to the TRUE below.
    case WM_COMPAREITEM:
        *result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
    *result = TRUE;
    return TRUE;
}
