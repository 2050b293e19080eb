// The window tree the kit keeps: every window's class, id, text, style, rectangle and control
// state, with the messages between them. The kit holds all of it; a back end only shows it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "win/mfc/WinGeometry.h"
#include "win/mfc/WinMessages.h"

class CWnd;

namespace zk::win {

// The window classes of the kit (their names as the platform gives them).
inline constexpr const wchar_t* kDialogClass = L"#32770";
inline constexpr const wchar_t* kButtonClass = L"Button";
inline constexpr const wchar_t* kEditClass = L"Edit";
inline constexpr const wchar_t* kStaticClass = L"Static";
inline constexpr const wchar_t* kComboBoxClass = L"ComboBox";
inline constexpr const wchar_t* kListBoxClass = L"ListBox";
inline constexpr const wchar_t* kScrollBarClass = L"ScrollBar";

struct ListItem {
    std::wstring text;
    DWORD_PTR data = 0;
};

struct Window {
    std::wstring className;
    std::wstring text;
    UINT id = 0;
    DWORD style = 0;     // WS_VISIBLE and WS_DISABLED hold visibility and enabled state
    DWORD exStyle = 0;
    CRect rect;          // a child's in its parent's client area; a top-level window's on the screen
    Window* parent = nullptr;  // a child's parent, a top-level window's owner
    std::vector<std::unique_ptr<Window>> children;  // in tab and z-order
    bool maximized = false;
    CRect restoredRect;                 // a maximised window's rectangle before

    int check = BST_UNCHECKED;          // check boxes and radio buttons
    std::vector<ListItem> items;        // combo and list boxes
    int curSel = -1;
    bool droppedDown = false;
    int itemHeight = 0;
    int droppedHeight = 0;              // the height of a combo box with its list open
    int topIndex = 0;                   // the first entry shown in an open list
    UINT textLimit = 0;                 // edit boxes: most characters; 0: the default
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    HFONT font = nullptr;

    CWnd* attached = nullptr;           // the object that handles its messages
    std::unique_ptr<CWnd> temporary;    // made by CWnd::FromHandle when none is attached

    bool isChild() const { return (style & WS_CHILD) != 0; }
    bool isClass(const wchar_t* name) const;
    // A child's frame: the rectangle of its client area inside the window (borders, caption).
    CRect clientRect() const;
};

// Creates a window; a child is appended to its parent's children. The object (if any) is
// attached before WM_CREATE; null when WM_CREATE gives -1.
HWND createWindow(DWORD exStyle, const std::wstring& className, const std::wstring& text, DWORD style,
                  const CRect& rect, HWND parent, UINT id, CWnd* object = nullptr);
// Sends WM_DESTROY to the window and its children and frees them; a no-op for a dead window.
void destroyWindow(HWND wnd);
bool isWindow(HWND wnd);

// The frame around a window's client area: caption and border widths in pixels.
struct FrameMetrics {
    int border;
    int caption;
};
FrameMetrics frameMetrics(DWORD style, DWORD exStyle);
// Screen size of the headless desktop, in pixels.
inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;
// The limits a user's border drag keeps to (WM_GETMINMAXINFO): the platform's smallest frame
// and the screen, as the window changes them.
MINMAXINFO trackingLimits(HWND wnd);

// Messages. A window whose object is attached gets them through CWnd::WindowProc, any other
// through the default window procedure of its class.
LRESULT sendMessage(HWND wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void postMessage(HWND wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Delivers the posted messages, also those posted meanwhile; those of dead windows are dropped.
void dispatchPostedMessages();
// What the platform's window classes do with a message no handler took.
LRESULT defaultWindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
// WM_COMMAND with the control's id and the code to its parent.
void notifyParent(HWND control, UINT code);

// Keyboard focus.
HWND focusWindow();
HWND setFocusWindow(HWND wnd);
// Visible and enabled, with every parent.
bool isShown(HWND wnd);
bool isEnabledAll(HWND wnd);

// Timers: every running timer of every window, in the order they were started.
struct TimerEntry {
    HWND wnd;
    UINT_PTR id;
    UINT elapse;
};
UINT_PTR setTimer(HWND wnd, UINT_PTR id, UINT elapse);
bool killTimer(HWND wnd, UINT_PTR id);
std::vector<TimerEntry> runningTimers();

// Moves and sizes the window (rect as in Window::rect): WM_MOVE and WM_SIZE when they change.
void moveWindow(HWND wnd, const CRect& rect, UINT sizeType = SIZE_RESTORED);
// The siblings of a radio button that form its group (from the WS_GROUP control before it up
// to the next one), itself included.
std::vector<HWND> radioGroupOf(HWND button);

// The child with the id, searching the children only (not grandchildren), or null.
HWND childById(HWND parent, UINT id);
// Tells the back end the window's state changed.
void changed(HWND wnd);

}  // namespace zk::win
