// A window: the object that stands for one window of the kit's tree (m_hWnd), handles its
// messages through its message map, and gives the window operations the platform names.
// A CWnd without a window keeps only whether it is shown (a control bar not yet created).
#pragma once
#include "win/CString.h"
#include "win/WinTypes.h"
#include "win/mfc/CCmdTarget.h"
#include "win/mfc/Window.h"
#include "win/mfc/WinGeometry.h"
#include "win/mfc/WinMessages.h"

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWNA 8
#define SW_RESTORE 9

class CFont;
class CDC;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    // Destroys the window it stands for, unless it was only attached to it for a while.
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object of a window: the one attached to it, else a temporary of the control's class
    // (a CButton for a button, ...) that lives as long as the window. Null for null.
    static CWnd* FromHandle(HWND wnd);
    static CWnd* FromHandlePermanent(HWND wnd);
    // Makes this object the one that handles the window's messages.
    BOOL Attach(HWND wnd);
    HWND Detach();
    BOOL SubclassWindow(HWND wnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow() { return Detach(); }

    // ---- creation ----
    // rect is in the parent's client area (a child) or on the screen.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, void* context = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, void* menu, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    // ---- tree ----
    CWnd* GetParent() const;
    CWnd* GetOwner() const { return GetParent(); }
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);

    // ---- text ----
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    // Checks checkId and unchecks the other buttons with ids firstId..lastId.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The id of the first checked button of firstId..lastId, 0 when none is.
    int GetCheckedRadioButton(int firstId, int lastId);

    // ---- style ----
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // ---- geometry (pixels) ----
    void GetWindowRect(LPRECT rect) const;  // on the screen
    void GetClientRect(LPRECT rect) const;  // at (0, 0)
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    // Centres the window on its owner (or on alternateOwner), kept on the screen.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    BOOL IsZoomed() const;
    BOOL IsIconic() const { return FALSE; }

    // ---- state ----
    // SW_HIDE hides the window, any other command shows it. Returns whether it was visible.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    // Returns whether it was disabled.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = 0);

    // ---- messages ----
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // ---- timers: WM_TIMER with the id every elapse milliseconds ----
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* timerProc);
    BOOL KillTimer(UINT_PTR id);

    // ---- font and icons ----
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;

    // The handler of the message being handled calls it for the default processing.
    LRESULT Default();

    // Entry of every message of the window: the message map, else DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    static const zk::win::MessageMap* GetThisMessageMap();
    const zk::win::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND: offered to the control that sent it (reflection), then to the map.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A notification of this control that its parent reflects back; TRUE when taken.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void PreSubclassWindow() {}
    // After the window is gone (WM_NCDESTROY).
    virtual void PostNcDestroy() {}

    // Default handlers, for the message map entries of derived classes.
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnClose();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnTimer(UINT_PTR id);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnNcLButtonDown(UINT hitTest, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
    void OnSetFocus(CWnd* oldWnd);
    void OnKillFocus(CWnd* newWnd);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnShowWindow(BOOL show, UINT status);

private:
    friend void zk::win::destroyWindow(HWND);
    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    CurrentMessage m_current;
    bool m_visibleWithoutWindow = false;
    bool m_temporary = false;
};

// The object of a control window as the control's class (the attached object, or the
// window's temporary of its class); null when the attached object is of another class.
template <class T>
T* controlOf(HWND wnd) {
    return dynamic_cast<T*>(CWnd::FromHandle(wnd));
}

// Places in the z-order for SetWindowPos; &wndTopMost keeps the window above the others.
extern const CWnd wndTop;
extern const CWnd wndTopMost;
extern const CWnd wndNoTopMost;
extern const CWnd wndBottom;

// A name for a window class of the given class style (the cursor, brush and icon are the
// back end's to show); the same name for the same arguments.
LPCTSTR AfxRegisterWndClass(UINT classStyle, void* cursor = nullptr, void* background = nullptr,
                            HICON icon = nullptr);
