/*
 * Builds a dialog from its template and runs it modally. DoModal creates the hidden window and its
 * controls, calls OnInitDialog, sets the focus, shows the window and hands control to the back
 * end's loop. EndDialog only records the result and hides the window; DoModal destroys it once the
 * loop has returned. UpdateData moves values between controls and members, and a failed check
 * leaves it by an exception that OnOK sees as FALSE.
 */
#include "win/mfc/CDialog.h"

#include <algorithm>

#include "win/mfc/DataExchange.h"
#include "win/mfc/DialogUnits.h"
#include "win/mfc/WindowBackend.h"

using namespace zk::win;

namespace {

// Thrown by CDataExchange::Fail and caught in UpdateData, so Fail may only be called during an
// exchange.
struct DataExchangeFailure {};

// The first control in tab order that can take the focus (the dialog itself is not shown yet).
HWND firstTabStop(HWND dialog) {
    for (auto& child : dialog->children)
        if ((child->style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE)) return child.get();
    return nullptr;
}

// Climbs from a child to its top-level window and stops there, because that window's parent
// pointer names its owner.
HWND ownerOf(CWnd* parent) {
    HWND w = parent ? parent->m_hWnd : nullptr;
    while (isWindow(w) && w->isChild() && w->parent) w = w->parent;
    return isWindow(w) ? w : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

// The name is taken as a resource number carried in the pointer; no text is read through it.
CDialog::CDialog(LPCTSTR templateName, CWnd* parent)
    : m_nIDHelp(static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName))), m_pParentWnd(parent) {}

bool CDialog::createFromTemplate() {
    const DialogTemplate& t = *m_template;
    const BaseUnits base = baseUnitsOf(t.fontFace, t.fontPoints);
    const CRect client = dialogUnitsToPixels(CRect(0, 0, t.cx, t.cy), base);
    // Kept hidden so that DoModal can show the window after OnInitDialog has filled it.
    const DWORD style = t.style & ~WS_VISIBLE;
    // A modal frame is a dialog frame, also without a caption.
    const DWORD exStyle = t.exStyle | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    const FrameMetrics f = frameMetrics(style, exStyle);
    HWND owner = ownerOf(m_pParentWnd);
    CPoint at(0, 0);
    if (owner) {
        const CRect c = owner->clientRect();
        at = CPoint(owner->rect.left + c.left, owner->rect.top + c.top);
    }
    // The template gives the client size, so the frame is added: a 300 by 200 client with border 3
    // and caption 20 makes a window of 306 by 226.
    const CRect frame(at.x, at.y, at.x + client.Width() + 2 * f.border, at.y + client.Height() + 2 * f.border + f.caption);
    if (!createWindow(exStyle, kDialogClass, t.caption ? t.caption : L"", style, frame, owner, 0, this)) return false;
    if (!m_templateFont.GetSafeHandle()) m_templateFont.CreatePointFont(t.fontPoints * 10, t.fontFace);
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_templateFont.GetSafeHandle()));
    for (const DialogItemTemplate& item : t.items) {
        CRect r = dialogUnitsToPixels(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), base);
        const bool combo = _wcsicmp(item.className, kComboBoxClass) == 0;
        const int itemHeight = base.cy + 2;
        // A combo box's template height is that of its open list and goes to droppedHeight below.
        // The closed control is sized from the font: with base.cy 15, an item is 17 high and the
        // control 23.
        if (combo && (item.style & 0x3) != CBS_SIMPLE) r.bottom = r.top + itemHeight + 6;
        HWND c = createWindow(item.exStyle, item.className, item.text ? item.text : L"", item.style | WS_CHILD | WS_VISIBLE,
                              r, m_hWnd, static_cast<UINT>(item.id));
        // A control that could not be created is left out and the rest of the dialog is still
        // built.
        if (c == nullptr) continue;
        c->font = m_templateFont.GetSafeHandle();
        if (combo) {
            c->itemHeight = itemHeight;
            c->droppedHeight = dialogUnitsToPixels(CRect(0, 0, item.cx, item.cy), base).Height();
        }
        for (const wchar_t* s : item.initialStrings) c->items.push_back(ListItem{s, 0});
    }
    return true;
}

INT_PTR CDialog::DoModal() {
    WindowBackend* backend = windowBackend();
    m_template = findDialogTemplate(m_nIDHelp);
    if (backend == nullptr || m_template == nullptr || m_hWnd != nullptr) return -1;
    m_ended = false;
    m_result = -1;
    if (!createFromTemplate()) return -1;
    HWND previousFocus = focusWindow();
    // OnInitDialog returns FALSE when it has placed the focus itself. It may also call EndDialog,
    // in which case the dialog is never shown and the loop is skipped, but the result still
    // counts.
    if (OnInitDialog() && !m_ended && isWindow(m_hWnd)) {
        if (HWND first = firstTabStop(m_hWnd)) setFocusWindow(first);
    }
    if (!m_ended && isWindow(m_hWnd)) {
        ShowWindow(SW_SHOW);
        backend->runModalLoop(*this);
    }
    const int result = m_result;
    destroyAfterModal();
    if (isWindow(previousFocus)) setFocusWindow(previousFocus);
    return result;
}

// The window goes first, since it and its controls hold the handle of this font.
void CDialog::destroyAfterModal() {
    DestroyWindow();
    m_templateFont.DeleteObject();
}

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    if (isWindow(m_hWnd)) ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CDataExchange::Fail() {
    // The focus moves to the last control exchanged, so the user lands on the rejected entry.
    if (isWindow(m_lastControl)) setFocusWindow(m_lastControl);
    throw DataExchangeFailure{};
}

void CDialog::MapDialogRect(LPRECT rect) const {
    if (!rect || !m_template) return;
    *rect = dialogUnitsToPixels(CRect(*rect), baseUnitsOf(m_template->fontFace, m_template->fontPoints));
}

void CDialog::NextDlgCtrl() const {
    if (!isWindow(m_hWnd)) return;
    auto& kids = m_hWnd->children;
    auto at = std::find_if(kids.begin(), kids.end(), [](auto& c) { return c.get() == focusWindow(); });
    const size_t n = kids.size();
    // Without a focused child the search starts before the first one: n - 1 plus 1 wraps to 0.
    // With four children and the focus on 2 the order is 3, 0, 1, 2. With no children the loop
    // never runs.
    const size_t start = at == kids.end() ? n - 1 : static_cast<size_t>(at - kids.begin());
    for (size_t k = 1; k <= n; ++k) {
        HWND c = kids[(start + k) % n].get();
        if ((c->style & WS_TABSTOP) && isShown(c) && isEnabledAll(c)) {
            setFocusWindow(c);
            return;
        }
    }
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) control->SetFocus();
}

void CDialog::SetDefID(UINT id) {
    if (!isWindow(m_hWnd)) return;
    for (auto& child : m_hWnd->children) {
        if (!child->isClass(kButtonClass)) continue;
        const DWORD kind = child->style & BS_TYPEMASK;
        // BS_PUSHBUTTON is zero, so clearing the type bits makes a plain push button and setting
        // them on one makes the default button. Other button types are left alone.
        if (kind == BS_DEFPUSHBUTTON && child->id != id) child->style &= ~BS_TYPEMASK;
        if (kind == BS_PUSHBUTTON && child->id == id) child->style |= BS_DEFPUSHBUTTON;
        changed(child.get());
    }
}

DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// A failed exchange keeps the dialog open; OnCancel exchanges nothing, so the members keep their
// values.
void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    if (WindowBackend* b = windowBackend()) return b->messageBox(text ? text : L"", L"Zelkova", type);
    // With no back end to ask, the cautious button is given for these two sets: MB_YESNO with an
    // icon flag still gives IDNO, as only the low four bits are compared.
    return (type & 0xF) == MB_OKCANCEL ? IDCANCEL : (type & 0xF) == MB_YESNO ? IDNO : IDOK;
}
