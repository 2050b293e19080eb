// Window messages, notification codes, styles and result ids of the window kit, with the
// platform's values, and the types that messages carry.
#pragma once
#include "win/WinTypes.h"
#include "win/mfc/WinGeometry.h"

namespace zk::win {
// Gives the window kit its vocabulary: numeric constants, handle types and the structures that
// messages point to. A message travels as a number with a WPARAM and an LPARAM; small values are
// packed into their 16-bit halves by the MAKE macros and read back by LOWORD, HIWORD and the GET_
// macros, while larger data goes as a pointer in lParam. The structures declared here stay
// incomplete, so code can pass handles around without seeing what is behind them, and the compiler
// still keeps a window from being taken for a font.
struct Window;
struct FontObject;
struct IconObject;
struct DeviceContext;
}  // namespace zk::win

// A window of the kit's window tree; null for none.
using HWND = zk::win::Window*;
using HFONT = zk::win::FontObject*;
using HICON = zk::win::IconObject*;
using HDC = zk::win::DeviceContext*;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using DWORD_PTR = UINT_PTR;
using COLORREF = DWORD;

// Red is in the lowest byte: RGB(255, 128, 0) is 0x000080FF. Each part is cut to a byte, so 256
// becomes 0.
#define RGB(r, g, b) \
    (static_cast<COLORREF>((static_cast<BYTE>(r)) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (static_cast<BYTE>(c))
#define GetGValue(c) (static_cast<BYTE>((c) >> 8))
#define GetBValue(c) (static_cast<BYTE>((c) >> 16))
// The high half is shifted as an unsigned DWORD, so that a value of 0x8000 or more does not run
// into the sign bit of an int.
#define MAKELONG(lo, hi) (static_cast<LONG>((static_cast<WORD>(lo)) | (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))
// The step through DWORD keeps the upper half of a 64-bit WPARAM zero; a negative LONG would
// otherwise be sign-extended into it.
#define MAKEWPARAM(lo, hi) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))))
// MAKELPARAM(-5, 20) gives 0x0014FFFB: a negative part is stored as its low 16 bits.
#define MAKELPARAM(lo, hi) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))))
// The result is unsigned, so a packed -5 reads back as 65531; coordinates need GET_X_LPARAM and
// GET_Y_LPARAM.
#define LOWORD(v) (static_cast<WORD>(static_cast<DWORD_PTR>(v) & 0xffff))
#define HIWORD(v) (static_cast<WORD>((static_cast<DWORD_PTR>(v) >> 16) & 0xffff))
// The cast to short brings the sign back: 0xFFFB becomes -5.
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))

// ---- messages ----
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_GETMINMAXINFO 0x0024
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_COMPAREITEM 0x0039
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCDESTROY 0x0082
#define WM_NCHITTEST 0x0084
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_KEYDOWN 0x0100
#define WM_CHAR 0x0102
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_SIZING 0x0214
// Numbers from here up are private to a window class, so the same value can mean different things
// to different windows: DM_SETDEFID and any other class's WM_USER + 1 are equal.
#define WM_USER 0x0400
// Notifications a control's parent reflects back to the control (ON_CONTROL_REFLECT).
#define WM_REFLECT_BASE 0xBC00

// WM_GETICON / WM_SETICON
#define ICON_SMALL 0
#define ICON_BIG 1
// WM_SIZE
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
// WM_SYSCOMMAND
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120
// Mouse key flags
#define MK_LBUTTON 0x0001

// WM_NCHITTEST results
#define HTERROR (-2)
// Negative, so a hit-test result must be kept in a signed type to compare equal.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTCLOSE 20

// ---- dialog results and standard ids ----
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
// Does not identify a single control. Its forms differ by width: cast to UINT it is 0xFFFFFFFF,
// but LOWORD gives 65535, and the two do not compare equal.
#define IDC_STATIC (-1)

// ---- notification codes (WM_COMMAND, high word of wParam) ----
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
// Sits in the high word with the control id in the low one: EN_CHANGE from control 1001 is
// MAKEWPARAM(1001, EN_CHANGE), or 0x030003E9.
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
// HIWORD returns this code as 65535, which is not equal to -1 until it is cast to short.
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// ---- combo box results ----
#define CB_OKAY 0
// The errors are negative, so a result has to be tested before it is used as an index.
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

// ---- window styles ----
#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_MINIMIZE 0x20000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_MAXIMIZE 0x01000000u
// Two bits, WS_BORDER and WS_DLGFRAME together. A plain test for nonzero also succeeds for a
// window with just a border; compare the masked value with WS_CAPTION.
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_DLGFRAME 0x00400000u
#define WS_VSCROLL 0x00200000u
#define WS_HSCROLL 0x00100000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
// The same bit as WS_GROUP, as WS_MAXIMIZEBOX is the same as WS_TABSTOP: on a child control it
// marks a group, on a framed window it asks for the button.
#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
#define WS_SIZEBOX WS_THICKFRAME
// Comes to 0x00CF0000; WS_OVERLAPPED adds no bit, so it cannot be tested for with a mask.
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_EX_DLGMODALFRAME 0x00000001u
#define WS_EX_TOPMOST 0x00000008u
#define WS_EX_TOOLWINDOW 0x00000080u
#define WS_EX_CLIENTEDGE 0x00000200u
#define WS_EX_STATICEDGE 0x00020000u
// Window class styles.
#define CS_DBLCLKS 0x0008u

// dialog styles
#define DS_SETFONT 0x40u
#define DS_MODALFRAME 0x80u
#define DS_CENTER 0x0800u
#define DS_SHELLFONT (DS_SETFONT | 0x0040u)

// button styles
#define BS_PUSHBUTTON 0x00000000u
#define BS_DEFPUSHBUTTON 0x00000001u
#define BS_CHECKBOX 0x00000002u
#define BS_AUTOCHECKBOX 0x00000003u
#define BS_RADIOBUTTON 0x00000004u
#define BS_3STATE 0x00000005u
#define BS_AUTO3STATE 0x00000006u
#define BS_GROUPBOX 0x00000007u
#define BS_AUTORADIOBUTTON 0x00000009u
#define BS_OWNERDRAW 0x0000000Bu
// The button kinds are numbers, not flags: BS_AUTORADIOBUTTON (9) contains the bit of
// BS_DEFPUSHBUTTON (1). Mask first, then compare: 0x2003 gives 3, an automatic check box with
// BS_MULTILINE set.
#define BS_TYPEMASK 0x0000000Fu
#define BS_LEFTTEXT 0x00000020u
#define BS_CENTER 0x00000300u
#define BS_PUSHLIKE 0x00001000u
#define BS_MULTILINE 0x00002000u
#define BS_FLAT 0x00008000u
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002

// edit styles
#define ES_LEFT 0x0000u
// The low style bits depend on the control's class: 1 centres an edit's text but makes a button
// the default one.
#define ES_CENTER 0x0001u
#define ES_RIGHT 0x0002u
#define ES_MULTILINE 0x0004u
#define ES_UPPERCASE 0x0008u
#define ES_LOWERCASE 0x0010u
#define ES_PASSWORD 0x0020u
#define ES_AUTOVSCROLL 0x0040u
#define ES_AUTOHSCROLL 0x0080u
#define ES_READONLY 0x0800u
#define ES_NUMBER 0x2000u

// static styles
#define SS_LEFT 0x00000000u
#define SS_CENTER 0x00000001u
#define SS_RIGHT 0x00000002u
#define SS_ICON 0x00000003u
#define SS_BLACKRECT 0x00000004u
#define SS_GRAYRECT 0x00000005u
#define SS_WHITERECT 0x00000006u
#define SS_BLACKFRAME 0x00000007u
#define SS_GRAYFRAME 0x00000008u
#define SS_WHITEFRAME 0x00000009u
#define SS_SIMPLE 0x0000000Bu
#define SS_LEFTNOWORDWRAP 0x0000000Cu
#define SS_OWNERDRAW 0x0000000Du
#define SS_BITMAP 0x0000000Eu
#define SS_ETCHEDHORZ 0x00000010u
#define SS_ETCHEDVERT 0x00000011u
#define SS_ETCHEDFRAME 0x00000012u
// Five bits, as the etched kinds go up to 0x12; the masked value is one number, to be compared as
// a whole.
#define SS_TYPEMASK 0x0000001Fu
#define SS_CENTERIMAGE 0x00000200u
#define SS_SUNKEN 0x00001000u

// combo box styles
#define CBS_SIMPLE 0x0001u
#define CBS_DROPDOWN 0x0002u
// Contains the bits of both CBS_SIMPLE and CBS_DROPDOWN, so a test for CBS_DROPDOWN alone is true
// for a drop-down list too. Mask with 3 and compare.
#define CBS_DROPDOWNLIST 0x0003u
#define CBS_OWNERDRAWFIXED 0x0010u
#define CBS_OWNERDRAWVARIABLE 0x0020u
#define CBS_AUTOHSCROLL 0x0040u
#define CBS_SORT 0x0100u
#define CBS_HASSTRINGS 0x0200u
#define CBS_NOINTEGRALHEIGHT 0x0400u

// list box styles
#define LBS_NOTIFY 0x0001u
#define LBS_SORT 0x0002u
#define LBS_HASSTRINGS 0x0040u

// scroll bar styles
#define SBS_SIZEBOXBOTTOMRIGHTALIGN 0x0004u
#define SBS_SIZEGRIP 0x0010u

// SetWindowPos
#define SWP_NOSIZE 0x0001
// The SWP_NO flags switch parts of the call off; leaving this one out means the position arguments
// are applied.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOOWNERZORDER 0x0200

// message boxes
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_ICONERROR 0x00000010u
#define MB_ICONQUESTION 0x00000020u
// The icon is a number in the second hex digit, as the button set is in the first: MB_YESNO with
// MB_ICONWARNING is 0x34. This value holds the bits of both MB_ICONERROR and MB_ICONQUESTION.
#define MB_ICONWARNING 0x00000030u
#define MB_ICONINFORMATION 0x00000040u

// WM_GETMINMAXINFO
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    // A size kept in a POINT: x is the width and y the height, the smallest the user can drag the
    // window to.
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// WM_CREATE
struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    void* hMenu;
    HWND hwndParent;
    // Height comes before width and y before x, so an initialiser by position must follow that
    // order.
    int cy;
    int cx;
    int y;
    int x;
    // Signed, unlike the WS_ constants: with a 32-bit LONG, a WS_POPUP style is negative here.
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// WM_DRAWITEM, WM_MEASUREITEM, WM_DELETEITEM of owner-drawn controls
#define ODT_BUTTON 4
#define ODT_COMBOBOX 3
#define ODT_LISTBOX 2
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_DISABLED 0x0004
#define ODS_FOCUS 0x0010
#define ODS_COMBOBOXEDIT 0x1000
// One structure serves buttons, list boxes and combo boxes: CtlType tells which, itemAction says
// why drawing is asked for (ODA_ flags) and itemState how the item should look (ODS_ flags).
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    // Unsigned, so the platform's -1 for an empty list arrives as 0xFFFFFFFF; check for it before
    // using it as an index.
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
// Carries a question and its answer: the handler writes itemWidth and itemHeight. There is no
// window handle in it, so the control is known by CtlID.
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    DWORD_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;
// Sent as an item goes away, which gives the owner the chance to free what itemData refers to.
struct DELETEITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    DWORD_PTR itemData;
};
using LPDELETEITEMSTRUCT = DELETEITEMSTRUCT*;
// Asks which of two items sorts first; the answer is the message's result: negative, zero or
// positive.
struct COMPAREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    HWND hwndItem;
    UINT itemID1;
    DWORD_PTR itemData1;
    UINT itemID2;
    DWORD_PTR itemData2;
    DWORD dwLocaleId;
};
using LPCOMPAREITEMSTRUCT = COMPAREITEMSTRUCT*;

// button messages
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
// dialog messages
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// Stands in the high word of the DM_GETDEFID result with the id in the low word, which tells a
// real default button from a plain 0.
#define DC_HASDEFID 0x534B
// The kit's own (no platform message): a control whose state the window tree does not hold
// appends it to the std::vector<std::wstring>* in lParam, a line each, for @dump.
#define ZKM_DESCRIBE 0x7F00
