/*
 * Ties C++ window objects to the nodes of a window tree that HWND points into, and carries
 * messages between them. A node refers to its permanent object through attached, or to a wrapper
 * that FromHandle makes on demand. WindowProc offers a message to OnWndMsg, which tries the
 * control a command or owner-draw message concerns and then the message map; what is not taken
 * there goes to DefWindowProc. Style, focus and position changes are made on the node, and
 * messages tell the window's handlers about them.
 */
#include "win/mfc/CWnd.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <set>
#include <string>

#include "win/NumberText.h"
#include "win/mfc/CButton.h"
#include "win/mfc/CComboBox.h"
#include "win/mfc/CEdit.h"
#include "win/mfc/CFont.h"
#include "win/mfc/CStatic.h"

using namespace zk::win;

namespace {

// The wrapper's C++ type follows the window class, so code that gets a button from FromHandle can
// use it as a CButton. Other classes get a plain CWnd.
std::unique_ptr<CWnd> temporaryFor(HWND wnd) {
    if (wnd->isClass(kButtonClass)) return std::make_unique<CButton>();
    if (wnd->isClass(kEditClass)) return std::make_unique<CEdit>();
    if (wnd->isClass(kComboBoxClass)) return std::make_unique<CComboBox>();
    if (wnd->isClass(kStaticClass)) return std::make_unique<CStatic>();
    return std::make_unique<CWnd>();
}

// The top-left corner of the window's client area on the screen.
CPoint clientOrigin(HWND wnd) {
    CPoint p(0, 0);
    // Adds up the offsets level by level and stops after the first window that is not a child,
    // whose rect is already in screen coordinates. A child at (10,20) without a border, in a
    // dialog at (100,50) whose client area starts at (3,25), gives (113,95).
    for (HWND w = wnd; w != nullptr; w = w->isChild() ? w->parent : nullptr) {
        const CRect c = w->clientRect();
        p.Offset(w->rect.left + c.left, w->rect.top + c.top);
    }
    return p;
}

}  // namespace

const zk::win::MessageMap* CWnd::GetThisMessageMap() {
    // The only entry is the empty one that ends a table, so the base class handles nothing through
    // its own map and a search goes on to CCmdTarget's.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr, false}};
    static const MessageMap map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}

CWnd::~CWnd() {
    // A temporary wrapper does not own its window: the node owns the wrapper, so destroying the
    // window from here would turn ownership round.
    if (m_hWnd == nullptr || m_temporary) return;
    // Unlinked before the window is destroyed, so that a message sent meanwhile does not find this
    // object, whose derived parts are already gone.
    if (m_hWnd->attached == this) m_hWnd->attached = nullptr;
    destroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

// Unlike FromHandle this makes no wrapper: null means that the window has no permanent object, or
// that the handle is not a window.
CWnd* CWnd::FromHandlePermanent(HWND wnd) { return isWindow(wnd) ? wnd->attached : nullptr; }

// The permanent object wins over the wrapper. Without one, a wrapper is made once and kept in the
// node, so repeated calls return the same pointer; it must not be deleted by the caller or kept
// beyond the life of the window.
CWnd* CWnd::FromHandle(HWND wnd) {
    if (!isWindow(wnd)) return nullptr;
    if (wnd->attached) return wnd->attached;
    if (!wnd->temporary) {
        wnd->temporary = temporaryFor(wnd);
        wnd->temporary->m_hWnd = wnd;
        wnd->temporary->m_temporary = true;
    }
    return wnd->temporary.get();
}

// A window has at most one permanent object. An earlier one loses its handle but is not deleted,
// and its destructor then leaves the window alone. An object that already has a window must be
// detached first.
BOOL CWnd::Attach(HWND wnd) {
    if (!isWindow(wnd) || m_hWnd != nullptr) return FALSE;
    if (wnd->attached && wnd->attached != this) wnd->attached->m_hWnd = nullptr;
    wnd->attached = this;
    m_hWnd = wnd;
    m_temporary = false;
    return TRUE;
}

// Gives the window up without destroying it; afterwards the destructor has nothing to destroy and
// the caller is left with the handle.
HWND CWnd::Detach() {
    HWND wnd = m_hWnd;
    if (isWindow(wnd) && wnd->attached == this) wnd->attached = nullptr;
    m_hWnd = nullptr;
    return wnd;
}

BOOL CWnd::SubclassWindow(HWND wnd) {
    if (!Attach(wnd)) return FALSE;
    // Runs after the handle is set, so that an override can already work with the window.
    PreSubclassWindow();
    return TRUE;
}

// The handle is checked in Attach, so an id that finds no window ends in FALSE and
// PreSubclassWindow is not called.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent ? SubclassWindow(childById(parent->m_hWnd, id)) : FALSE;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    // Turns the rect's edges into a position and a size. The control id travels in the menu
    // parameter, as in Win32, and the next overload turns it back into a UINT.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<void*>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, void* menu, LPVOID param) {
    if (m_hWnd != nullptr) return FALSE;
    // This object handles the window's messages from WM_CREATE on.
    HWND wnd = createWindow(exStyle, className ? className : L"", windowName ? windowName : L"",
                            style & ~WS_VISIBLE, CRect(x, y, x + width, y + height), parent,
                            static_cast<UINT>(reinterpret_cast<UINT_PTR>(menu)), this);
    if (wnd == nullptr) return FALSE;
    PreSubclassWindow();
    // WS_VISIBLE was held back from createWindow and is applied only now, so that the window is
    // shown, and WM_SHOWWINDOW sent, after WM_CREATE and PreSubclassWindow have set it up.
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!isWindow(m_hWnd)) return FALSE;
    destroyWindow(m_hWnd);
    return TRUE;
}

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(m_hWnd->parent) : nullptr; }

// Climbs only through child windows: a popup counts as its own top level even when its parent
// field is set.
CWnd* CWnd::GetTopLevelParent() const {
    HWND w = m_hWnd;
    while (w && w->isChild() && w->parent) w = w->parent;
    return FromHandle(w);
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(childById(m_hWnd, static_cast<UINT>(id))); }

int CWnd::GetDlgCtrlID() const { return m_hWnd ? static_cast<int>(m_hWnd->id) : 0; }

int CWnd::SetDlgCtrlID(int id) {
    if (!m_hWnd) return 0;
    const int old = static_cast<int>(m_hWnd->id);
    m_hWnd->id = static_cast<UINT>(id);
    return old;
}

// Sent as a message rather than stored directly, so that the window's own WM_SETTEXT handling
// takes part. Null is sent as an empty text.
void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")); }

void CWnd::GetWindowText(CString& text) const { text = m_hWnd ? CString(m_hWnd->text) : CString(); }

// maxCount includes the terminator: "hello" with maxCount 4 stores "hel" and returns 3. The buffer
// is terminated even when there is no window.
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
    if (buffer == nullptr || maxCount <= 0) return 0;
    const std::wstring t = m_hWnd ? m_hWnd->text : std::wstring();
    const int n = std::min<int>(static_cast<int>(t.size()), maxCount - 1);
    std::wmemcpy(buffer, t.data(), static_cast<size_t>(n));
    buffer[n] = L'\0';
    return n;
}

int CWnd::GetWindowTextLength() const { return m_hWnd ? static_cast<int>(m_hWnd->text.size()) : 0; }

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so that a missing control gives an empty text and length 0 instead of the
    // caller's old text.
    text.Empty();
    if (CWnd* w = GetDlgItem(id)) w->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString t;
    if (isSigned)
        t.Format(L"%d", static_cast<int>(value));
    else
        t.Format(L"%u", value);
    SetDlgItemText(id, t);
}

// The trimmed text must be a decimal number from end to end: "12a" and "" give 0 with translated
// FALSE, and so does "-5" when isSigned is FALSE. As "0" also returns 0, only translated tells the
// two cases apart.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString t;
    GetDlgItemText(id, t);
    t.Trim();
    const wchar_t* s = t.GetString();
    wchar_t* end = nullptr;
    const long long v = std::wcstoll(s, &end, 10);
    const bool ok = end != s && *end == L'\0' && (isSigned || v >= 0);
    if (translated) *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
    if (CWnd* w = GetDlgItem(id)) w->SendMessage(BM_SETCHECK, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    CWnd* w = GetDlgItem(id);
    return w ? static_cast<UINT>(w->SendMessage(BM_GETCHECK)) : 0;
}

// Unchecks the other ids in the range, which must be numbered in ascending order. A checkId
// outside the range clears the whole group.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the first id with a nonzero check state, or 0 when there is none, so 0 cannot serve as
// the id of a radio button here.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id)) return id;
    return 0;
}

DWORD CWnd::GetStyle() const { return m_hWnd ? m_hWnd->style : 0; }
DWORD CWnd::GetExStyle() const { return m_hWnd ? m_hWnd->exStyle : 0; }

namespace {
// The member pointer lets style and exStyle share this code. Bits are removed before others are
// added, so a bit in both masks ends up set: old 5, remove 4, add 2 gives 3. The result tells
// whether the value changed.
BOOL modifyBits(HWND wnd, DWORD Window::*bits, DWORD remove, DWORD add) {
    if (!wnd) return FALSE;
    const DWORD old = wnd->*bits;
    wnd->*bits = (old & ~remove) | add;
    changed(wnd);
    return old != wnd->*bits;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) { return modifyBits(m_hWnd, &Window::style, remove, add); }

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) { return modifyBits(m_hWnd, &Window::exStyle, remove, add); }

void CWnd::GetWindowRect(LPRECT rect) const {
    if (!rect) return;
    if (!m_hWnd) {
        *rect = CRect();
        return;
    }
    CRect r = m_hWnd->rect;
    // A child's rect is stored relative to its parent's client area and has to be shifted to the
    // screen; other windows already hold screen coordinates.
    if (m_hWnd->isChild() && m_hWnd->parent) {
        const CPoint o = clientOrigin(m_hWnd->parent);
        r.OffsetRect(o.x, o.y);
    }
    *rect = r;
}

// The result is in the window's own client coordinates, so it starts at 0,0 and its right and
// bottom edges are the width and height.
void CWnd::GetClientRect(LPRECT rect) const {
    if (!rect) return;
    const CRect c = m_hWnd ? m_hWnd->clientRect() : CRect();
    *rect = CRect(0, 0, c.Width(), c.Height());
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    moveWindow(m_hWnd, CRect(x, y, x + width, y + height));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect) moveWindow(m_hWnd, CRect(*rect));
}

// Markers without a window behind them: SetWindowPos recognises them by address, so a copy of one
// would not work.
const CWnd wndTop;
const CWnd wndTopMost;
const CWnd wndNoTopMost;
const CWnd wndBottom;

// The name is built from the arguments, so equal arguments give the same name. The static set owns
// the strings, and as its elements do not move when others are inserted, the returned pointer
// stays valid for later use.
LPCTSTR AfxRegisterWndClass(UINT classStyle, void* cursor, void* background, HICON icon) {
    static std::set<std::wstring> names;
    wchar_t name[96];
    std::swprintf(name, 96, L"Afx:%x:%p:%p:%p", classStyle, cursor, background, static_cast<void*>(icon));
    return names.insert(name).first->c_str();
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!isWindow(m_hWnd)) return FALSE;
    // Only the two topmost markers change anything; other values of insertAfter leave the order of
    // the windows as it is.
    if (insertAfter == &wndTopMost) m_hWnd->exStyle |= WS_EX_TOPMOST;
    if (insertAfter == &wndNoTopMost) m_hWnd->exStyle &= ~WS_EX_TOPMOST;
    CRect r = m_hWnd->rect;
    if (!(flags & SWP_NOMOVE)) r.MoveToXY(x, y);
    // Built on the corner that the line above may have moved: going to (10,5) with size 80 by 20
    // gives the edges 10, 5, 90, 25. With SWP_NOMOVE the old corner stays.
    if (!(flags & SWP_NOSIZE)) r = CRect(r.left, r.top, r.left + cx, r.top + cy);
    moveWindow(m_hWnd, r);
    if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::ClientToScreen(LPPOINT point) const {
    if (!point || !m_hWnd) return;
    const CPoint o = clientOrigin(m_hWnd);
    point->x += o.x, point->y += o.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (!rect || !m_hWnd) return;
    const CPoint o = clientOrigin(m_hWnd);
    static_cast<CRect*>(rect)->OffsetRect(o.x, o.y);
}

void CWnd::ScreenToClient(LPPOINT point) const {
    if (!point || !m_hWnd) return;
    const CPoint o = clientOrigin(m_hWnd);
    point->x -= o.x, point->y -= o.y;
}

void CWnd::ScreenToClient(LPRECT rect) const {
    if (!rect || !m_hWnd) return;
    const CPoint o = clientOrigin(m_hWnd);
    static_cast<CRect*>(rect)->OffsetRect(-o.x, -o.y);
}

// Centers over the given owner, or else the parent, but over the whole screen if that window is
// not shown. The sums are done in screen coordinates.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    if (!isWindow(m_hWnd)) return;
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : m_hWnd->parent;
    CRect area(0, 0, kScreenWidth, kScreenHeight);
    if (isWindow(owner) && isShown(owner)) {
        CWnd* o = FromHandle(owner);
        o->GetWindowRect(&area);
    }
    CRect mine;
    GetWindowRect(&mine);
    // For an area from 200 to 600 and a window 100 wide, x is 200 + (400 - 100) / 2 = 350.
    int x = area.left + (area.Width() - mine.Width()) / 2;
    int y = area.top + (area.Height() - mine.Height()) / 2;
    // Kept on the screen, the top-left corner first.
    x = std::max(0, std::min(x, kScreenWidth - mine.Width()));
    y = std::max(0, std::min(y, kScreenHeight - mine.Height()));
    CPoint p(x, y);
    // SetWindowPos expects a child's position relative to the parent's client area, so the screen
    // position is converted back.
    if (m_hWnd->isChild() && m_hWnd->parent) {
        const CPoint o = clientOrigin(m_hWnd->parent);
        p.Offset(-o.x, -o.y);
    }
    SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::IsZoomed() const { return m_hWnd && m_hWnd->maximized ? TRUE : FALSE; }

// Returns whether the window was visible before the call, not whether the call worked.
BOOL CWnd::ShowWindow(int nCmdShow) {
    const BOOL was = IsWindowVisible();
    if (!m_hWnd) {
        // With no window yet, only this flag is kept, and IsWindowVisible answers from it.
        m_visibleWithoutWindow = nCmdShow != SW_HIDE;
        return was;
    }
    // WM_SHOWWINDOW depends on the window's own style bit, while the returned value comes from
    // isShown; the two are tracked separately.
    const bool wasStyled = (m_hWnd->style & WS_VISIBLE) != 0;
    const bool show = nCmdShow != SW_HIDE;
    if (show)
        m_hWnd->style |= WS_VISIBLE;
    else
        m_hWnd->style &= ~WS_VISIBLE;
    if (!show && isWindow(focusWindow())) {
        // The focus leaves a window that is hidden.
        for (HWND f = focusWindow(); f; f = f->isChild() ? f->parent : nullptr)
            if (f == m_hWnd) {
                // The walk starts at the focus window and goes up, so hiding a panel also takes
                // the focus from an edit control inside it.
                setFocusWindow(nullptr);
                break;
            }
    }
    if (wasStyled != show) SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // The rect is saved before moveWindow replaces it. The test of maximized keeps a second
    // SW_MAXIMIZE from saving the full-screen rect as the one to restore.
    if (!m_hWnd->isChild() && nCmdShow == SW_MAXIMIZE && !m_hWnd->maximized) {
        m_hWnd->restoredRect = m_hWnd->rect;
        m_hWnd->maximized = true;
        moveWindow(m_hWnd, CRect(0, 0, kScreenWidth, kScreenHeight), SIZE_MAXIMIZED);
    } else if (nCmdShow == SW_RESTORE && m_hWnd->maximized) {
        // Cleared before the move, so that code running during the move already sees the window as
        // restored.
        m_hWnd->maximized = false;
        moveWindow(m_hWnd, m_hWnd->restoredRect, SIZE_RESTORED);
    }
    changed(m_hWnd);
    return was;
}

BOOL CWnd::IsWindowVisible() const {
    if (!m_hWnd) return m_visibleWithoutWindow ? TRUE : FALSE;
    return isShown(m_hWnd) ? TRUE : FALSE;
}

// Returns whether the window was disabled before, so TRUE is not a sign of success.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_hWnd) return FALSE;
    const BOOL wasDisabled = (m_hWnd->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable)
        m_hWnd->style &= ~WS_DISABLED;
    else
        m_hWnd->style |= WS_DISABLED;
    // A disabled window must not keep the keyboard focus.
    if (!enable && focusWindow() == m_hWnd) setFocusWindow(nullptr);
    // Sent only when the state flips: enabling a window that is already enabled compares FALSE
    // with FALSE and sends nothing.
    if (wasDisabled != !enable) SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
    changed(m_hWnd);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !(m_hWnd->style & WS_DISABLED) ? TRUE : FALSE; }

CWnd* CWnd::SetFocus() { return FromHandle(setFocusWindow(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(focusWindow()); }

// No dirty area is kept: this and the next three methods mark the window as changed as a whole,
// whatever rect, region or flags they get.
void CWnd::Invalidate(BOOL erase) { changed(m_hWnd); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { changed(m_hWnd); }
void CWnd::UpdateWindow() { changed(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, void* region, UINT flags) {
    changed(m_hWnd);
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return sendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    // A post to a window that is gone is refused here, so the caller learns of it from FALSE.
    if (!isWindow(m_hWnd)) return FALSE;
    postMessage(m_hWnd, message, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return sendMessage(childById(m_hWnd, static_cast<UINT>(id)), message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void* timerProc) { return setTimer(m_hWnd, id, elapse); }

BOOL CWnd::KillTimer(UINT_PTR id) { return killTimer(m_hWnd, id) ? TRUE : FALSE; }

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL big) const {
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, big ? ICON_BIG : ICON_SMALL));
}

// Passes on the message that WindowProc stored, with its original parameters, even if the handler
// was given decoded ones. It is meaningful only while this object is handling a message.
LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may send this same window another message. Without saving and restoring, the inner
    // message would stay in m_current and a later Default() in the outer handler would pass on the
    // wrong one.
    const CurrentMessage saved = m_current;
    m_current = {message, wParam, lParam};
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    m_current = saved;
    return result;
}

// TRUE means the message was handled and result holds the answer; FALSE makes WindowProc run the
// default processing.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        // OnCommand searches the message map itself, by code and id, so a command never reaches
        // the general lookup below.
        if (OnCommand(wParam, lParam)) {
            *result = 0;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_DELETEITEM ||
        message == WM_COMPAREITEM) {
        // Owner-drawn controls draw themselves: the message goes back to the control.
        HWND control = nullptr;
        // Three of the structures carry the control's handle. The one for WM_MEASUREITEM does not,
        // so the control is found by the id in wParam.
        switch (message) {
        case WM_DRAWITEM: control = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem; break;
        case WM_DELETEITEM: control = reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)->hwndItem; break;
        case WM_COMPAREITEM: control = reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)->hwndItem; break;
        default: control = childById(m_hWnd, static_cast<UINT>(wParam)); break;
        }
        // Only a permanent object can have an override that draws. If the control declines, the
        // message goes on to this window's own map.
        if (CWnd* c = FromHandlePermanent(control); c && c->OnChildNotify(message, wParam, lParam, result)) return TRUE;
    }
    const MessageMapEntry* e = findEntry(GetMessageMap(), message, 0, 0);
    if (e == nullptr) return FALSE;
    *result = e->handler(this, 0, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultWindowProc(m_hWnd, message, wParam, lParam);
}

// The control that sent the command is asked first, then this window's map. The low word of wParam
// is the id and the high word the notification code: 0x00010064 is id 100, code 1. Commands from a
// menu have no control handle.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control != nullptr) {
        LRESULT r = 0;
        if (CWnd* c = FromHandlePermanent(control); c && c->OnChildNotify(WM_COMMAND, wParam, lParam, &r)) return TRUE;
    }
    const MessageMapEntry* e = findEntry(GetMessageMap(), WM_COMMAND, code, id);
    if (e == nullptr) return FALSE;
    // The handler's return value is not used: a command counts as handled as soon as an entry is
    // found.
    e->handler(this, id, wParam, lParam);
    return TRUE;
}

// Lets a control handle its own notification before its parent does. Reflected entries are stored
// under a shifted message number, which keeps them apart from the commands of the control's own
// children; the id is looked up as 0 because the control itself is meant.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_COMMAND) return FALSE;
    const MessageMapEntry* e = findEntry(GetMessageMap(), WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
    if (e == nullptr) return FALSE;
    const LRESULT r = e->handler(this, LOWORD(wParam), wParam, lParam);
    *result = 0;
    // With resultTakes set, a handler that returns 0 leaves the command to the parent as well.
    // Other entries take it whatever they return.
    return e->resultTakes ? r != 0 : TRUE;
}

// The base handlers leave their parameters unused and call Default(), which works from the stored
// message. An override that calls its base version therefore gets the default processing with the
// original values, even if it passes changed ones.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
