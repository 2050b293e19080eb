/*
 * Keeps the tree of windows and carries messages, timers and focus between them. A handle is a
 * plain pointer to a Window, valid only while it is in the live set, which is why isWindow()
 * guards the entry points. Sent messages go straight to the attached object or the default
 * procedure; posted ones wait for dispatchPostedMessages(). Handlers can destroy windows at any
 * time, so code checks again after sending.
 */
#include "win/mfc/Window.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "win/WinTypes.h"
#include "win/mfc/CWnd.h"
#include "win/mfc/WindowBackend.h"

namespace zk::win {

namespace {

struct Tree {
    // Owns the windows that are not children; each Window owns its children in turn.
    std::vector<std::unique_ptr<Window>> topLevel;
    std::unordered_set<const Window*> live;
    HWND focus = nullptr;
    struct Posted {
        HWND wnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::deque<Posted> posted;
    std::vector<TimerEntry> timers;
};

// Never destroyed: windows of modules still loaded at exit go after this library's statics.
Tree& tree() {
    static Tree* t = new Tree();
    return *t;
}

// Drops every reference the tree holds to w and its children, but does not free them. A leftover
// timer or posted message could otherwise reach a new window at the same address.
void forget(Window* w) {
    Tree& t = tree();
    for (auto& child : w->children) forget(child.get());
    t.live.erase(w);
    if (t.focus == w) t.focus = nullptr;
    std::erase_if(t.timers, [w](const TimerEntry& e) { return e.wnd == w; });
    std::erase_if(t.posted, [w](const Tree::Posted& p) { return p.wnd == w; });
}

// Parents hear WM_DESTROY before their children, while all of them are still live.
void sendDestroy(Window* w) {
    sendMessage(w, WM_DESTROY);
    for (auto& child : w->children) sendDestroy(child.get());
}

}  // namespace

bool Window::isClass(const wchar_t* name) const { return _wcsicmp(className.c_str(), name) == 0; }

// Relative to the window's own top left corner, frame included. A 200 by 100 window with a thick
// frame and a caption has border 4 and caption 20, giving (4, 24, 196, 96). Windows smaller than
// their frame get an empty area.
CRect Window::clientRect() const {
    const FrameMetrics f = frameMetrics(style, exStyle);
    const int w = std::max(0, rect.Width() - 2 * f.border);
    const int h = std::max(0, rect.Height() - 2 * f.border - f.caption);
    return CRect(f.border, f.border + f.caption, f.border + w, f.border + f.caption + h);
}

FrameMetrics frameMetrics(DWORD style, DWORD exStyle) {
    FrameMetrics f{0, 0};
    if (style & WS_THICKFRAME)
        f.border = 4;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        f.border = 3;
    else if (style & WS_BORDER)
        f.border = 1;
    if (exStyle & WS_EX_CLIENTEDGE) f.border += 2;
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; either one
    // alone is just a border.
    if ((style & WS_CAPTION) == WS_CAPTION) f.caption = 20;
    return f;
}

HWND createWindow(DWORD exStyle, const std::wstring& className, const std::wstring& text, DWORD style,
                  const CRect& rect, HWND parent, UINT id, CWnd* object) {
    Tree& t = tree();
    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    w->className = className;
    w->text = text;
    w->style = style;
    w->exStyle = exStyle;
    w->rect = rect;
    w->id = id;
    // A dead parent is treated as none, and the window then becomes top-level even with WS_CHILD.
    if (parent && !isWindow(parent)) parent = nullptr;
    w->parent = parent;
    if ((style & WS_CHILD) && parent)
        parent->children.push_back(std::move(owned));
    else
        t.topLevel.push_back(std::move(owned));
    t.live.insert(w);
    if (object) {
        // Attached before WM_CREATE, so the object receives that message and already knows its
        // handle.
        w->attached = object;
        object->m_hWnd = w;
    }
    CREATESTRUCT cs{nullptr, nullptr, nullptr, parent, rect.Height(), rect.Width(), rect.top, rect.left,
                    static_cast<LONG>(style), text.c_str(), className.c_str(), exStyle};
    // A handler refuses creation by returning -1; the window is then taken down the normal way and
    // the caller gets null.
    if (sendMessage(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        destroyWindow(w);
        return nullptr;
    }
    changed(w);
    return w;
}

bool isWindow(HWND wnd) { return wnd != nullptr && tree().live.count(wnd) != 0; }

void destroyWindow(HWND wnd) {
    if (!isWindow(wnd)) return;
    Tree& t = tree();
    // Owned top-level windows (a dialog's message boxes, pop-ups) go first.
    std::vector<Window*> owned;
    for (auto& top : t.topLevel)
        if (top->parent == wnd) owned.push_back(top.get());
    for (Window* o : owned) destroyWindow(o);
    // Handlers of the owned windows may have destroyed this one as well.
    if (!isWindow(wnd)) return;
    sendDestroy(wnd);
    if (WindowBackend* b = windowBackend()) b->windowDestroyed(wnd);
    // Objects let go of their windows, children first (PostNcDestroy is theirs).
    struct Release {
        static void of(Window* w) {
            for (auto& child : w->children) of(child.get());
            if (CWnd* obj = w->attached) {
                // Both links are cut before PostNcDestroy, which may delete the object.
                obj->m_hWnd = nullptr;
                w->attached = nullptr;
                obj->PostNcDestroy();
            }
            if (w->temporary) w->temporary->m_hWnd = nullptr;
        }
    };
    Release::of(wnd);
    // Must come before the erase below, which frees the window.
    forget(wnd);
    auto& siblings = wnd->isChild() && wnd->parent ? wnd->parent->children : t.topLevel;
    std::erase_if(siblings, [wnd](const std::unique_ptr<Window>& w) { return w.get() == wnd; });
    // A window that a handler created with this owner in the meantime must not keep a pointer to
    // freed memory.
    for (auto& top : t.topLevel)
        if (top->parent == wnd) top->parent = nullptr;
}

MINMAXINFO trackingLimits(HWND wnd) {
    MINMAXINFO mmi{};
    mmi.ptMinTrackSize = {136, 39};
    mmi.ptMaxTrackSize = {kScreenWidth, kScreenHeight};
    mmi.ptMaxSize = mmi.ptMaxTrackSize;
    // The defaults are filled in first, so the window changes just the limits it cares about.
    sendMessage(wnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

// Returns 0 for a dead window. An attached object sees the message first; without one the default
// procedure handles it directly.
LRESULT sendMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!isWindow(wnd)) return 0;
    if (CWnd* obj = wnd->attached) return obj->WindowProc(message, wParam, lParam);
    return defaultWindowProc(wnd, message, wParam, lParam);
}

void postMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (isWindow(wnd)) tree().posted.push_back({wnd, message, wParam, lParam});
}

void dispatchPostedMessages() {
    Tree& t = tree();
    while (!t.posted.empty()) {
        Tree::Posted p = t.posted.front();
        // Removed before it is sent, so a handler can dispatch or post itself. What it posts is
        // handled in this same call, as the loop runs until the queue is empty.
        t.posted.pop_front();
        sendMessage(p.wnd, p.message, p.wParam, p.lParam);
    }
}

void notifyParent(HWND control, UINT code) {
    if (!isWindow(control) || !control->isChild()) return;
    sendMessage(control->parent, WM_COMMAND, MAKEWPARAM(control->id, code), reinterpret_cast<LPARAM>(control));
}

HWND focusWindow() { return tree().focus; }

HWND setFocusWindow(HWND wnd) {
    Tree& t = tree();
    HWND old = t.focus;
    if (wnd != nullptr && !isWindow(wnd)) return old;
    if (old == wnd) return old;
    // Set before either message goes out, so handlers that ask for the focus see the new window.
    t.focus = wnd;
    if (isWindow(old)) sendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(wnd));
    // The WM_KILLFOCUS handler may have destroyed wnd or moved the focus elsewhere; then wnd is
    // not told it has it.
    if (isWindow(wnd) && t.focus == wnd) sendMessage(wnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
    return old;
}

bool isShown(HWND wnd) {
    // Climbs through child windows and stops at the first top-level one, so a hidden owner does
    // not hide its dialogs.
    for (; wnd != nullptr; wnd = wnd->isChild() ? wnd->parent : nullptr)
        if (!(wnd->style & WS_VISIBLE)) return false;
    return true;
}

bool isEnabledAll(HWND wnd) {
    for (; wnd != nullptr; wnd = wnd->isChild() ? wnd->parent : nullptr)
        if (wnd->style & WS_DISABLED) return false;
    return true;
}

UINT_PTR setTimer(HWND wnd, UINT_PTR id, UINT elapse) {
    if (!isWindow(wnd)) return 0;
    auto& timers = tree().timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const TimerEntry& e) { return e.wnd == wnd && e.id == id; });
    // Setting a timer with the same window and id changes its interval instead of adding a second
    // one.
    if (it != timers.end())
        it->elapse = elapse;
    else
        timers.push_back({wnd, id, elapse});
    return id;
}

bool killTimer(HWND wnd, UINT_PTR id) {
    return std::erase_if(tree().timers, [&](const TimerEntry& e) { return e.wnd == wnd && e.id == id; }) > 0;
}

// Returned by value, so callers can walk it while handlers change the timers.
std::vector<TimerEntry> runningTimers() { return tree().timers; }

// Searches direct children only; with duplicate ids the one created first is found.
HWND childById(HWND parent, UINT id) {
    if (!isWindow(parent)) return nullptr;
    for (auto& child : parent->children)
        if (child->id == id) return child.get();
    return nullptr;
}

void changed(HWND wnd) {
    if (WindowBackend* b = windowBackend()) b->windowChanged(wnd);
}

}  // namespace zk::win
