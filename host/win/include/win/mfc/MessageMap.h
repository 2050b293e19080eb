// Message maps: a class lists the messages, commands and notifications it handles between
// BEGIN_MESSAGE_MAP and END_MESSAGE_MAP; a message goes to the first entry that takes it,
// looking in the class's own map first and then in its bases'. Handlers are named as
// &Class::Member, as with the platform's compiler.
#pragma once
#include <cstddef>

#include "win/mfc/WinMessages.h"

// Turns a message into a member function call through static tables, one per class.
// DECLARE_MESSAGE_MAP declares the two accessors, BEGIN_MESSAGE_MAP opens the function that holds
// the rows, each ON_ macro adds one row, and END_MESSAGE_MAP closes the table and links it to the
// base class's. A dispatcher starts from the virtual GetMessageMap, gets a row from findEntry and
// calls its handler, a lambda that casts the target back to the class and unpacks wParam and
// lParam into the member's arguments.
class CCmdTarget;

namespace zk::win {

// Calls the handler; for reflected _EX entries the result says whether the message was taken.
using MessageHandler = LRESULT (*)(CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam);

// The macros below fill the fields by position, so a change of their order or number must be made
// in every macro as well. Window message rows leave code and both ids at 0.
struct MessageMapEntry {
    UINT message;  // WM_COMMAND, WM_NOTIFY, WM_REFLECT_BASE + WM_COMMAND, any other message
    UINT code;     // the notification code of WM_COMMAND and WM_NOTIFY entries
    UINT idFirst;  // the control ids of WM_COMMAND and WM_NOTIFY entries
    // The last id belongs to the range: a row for a single control stores the same id in idFirst
    // and idLast.
    UINT idLast;
    // A plain function pointer, so a row's lambda cannot capture anything; the member function to
    // call is written into the lambda's body instead.
    MessageHandler handler;  // null ends a map
    // The default lets the other rows stop after the handler; ON_CONTROL_REFLECT_EX is the macro
    // that sets it to true.
    bool resultTakes = false;  // _EX entries: a zero result lets the parent handle it too
};

struct MessageMap {
    // A function, not a pointer to the base's map: each map is a static local that comes into
    // being on the first call, so linking maps does not depend on the order in which source files
    // are initialised.
    const MessageMap* (*base)();  // null for the root
    // No length is kept with the array; a walk over it has to stop at the row with the null
    // handler.
    const MessageMapEntry* entries;
};

// The entry of the map chain that takes the message, or null.
const MessageMapEntry* findEntry(const MessageMap* map, UINT message, UINT code, UINT id);

}  // namespace zk::win

// GetThisMessageMap names the map of one fixed class and is protected so that a derived class can
// link to it, while the virtual GetMessageMap gives the map of the object's real class. The macro
// ends in a private section, so members declared after it are private unless another access
// specifier follows.
#define DECLARE_MESSAGE_MAP()                                 \
protected:                                                    \
    static const zk::win::MessageMap* GetThisMessageMap();    \
    const zk::win::MessageMap* GetMessageMap() const override; \
                                                              \
private:

// Belongs in one source file, since it defines two members that are not inline. The aliases
// ThisClass and TheBaseClass let the later macros reach both classes without being told their
// names. The rows sit inside a member function, so they may name private handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                 \
    const zk::win::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const zk::win::MessageMap* theClass::GetThisMessageMap() {                                 \
        using ThisClass = theClass;                                                            \
        using TheBaseClass = baseClass;                                                        \
        static const zk::win::MessageMapEntry entries[] = {

// Each ON_ macro ends in a comma, so the closing row with the null handler can follow directly,
// and a map without any rows still has its end. The base class must have a GetThisMessageMap that
// this class can reach.
#define END_MESSAGE_MAP()                                                                   \
    { 0, 0, 0, 0, nullptr, false }                                                          \
    }                                                                                       \
    ;                                                                                       \
    static const zk::win::MessageMap map = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
    return &map;                                                                            \
    }

// The cast is unchecked: it holds because a row is found through the target's own map chain, so
// the target is a ThisClass or derived from it. The body can use self, zkId, wParam and lParam; a
// comma in it must stand inside parentheses, or the preprocessor splits the argument. The void
// casts quiet warnings about the names a body leaves unused.
#define ZK_MSG_CALL(body)                                                                   \
    [](CCmdTarget* zkTarget, UINT zkId, WPARAM wParam, LPARAM lParam) -> LRESULT {          \
        ThisClass* self = static_cast<ThisClass*>(zkTarget);                                \
        (void)self, (void)zkId, (void)wParam, (void)lParam;                                  \
        body;                                                                               \
    }

// Both halves are read as signed 16-bit numbers, so a position left of or above the origin stays
// negative: 0x000AFFFE gives CPoint(-2, 10). The argument is expanded twice.
#define ZK_POINT_OF(lp) CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp))

// ---- commands and control notifications ----
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), ZK_MSG_CALL((self->*(memberFxn))(); return 0)},
// One handler serves the whole range and is told which control it was: with ids 100 to 103, a
// command from 102 calls the member with 102.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                              \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(idLast),        \
     ZK_MSG_CALL((self->*(memberFxn))(zkId); return 0)},
// The casts are needed for negative constants such as IDC_STATIC, which a braced initialiser would
// otherwise refuse to narrow to UINT.
#define ON_CONTROL(code, id, memberFxn)                                                 \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
     ZK_MSG_CALL((self->*(memberFxn))(); return 0)},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                       \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), \
     ZK_MSG_CALL((self->*(memberFxn))(zkId); return 0)},
// BN_CLICKED is 0, the code ON_COMMAND stores too, so both macros build the same kind of row. If a
// map has both for one id, the first one gets the click.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
// Codes are unique only within one kind of control: CBN_EDITCHANGE and BN_DOUBLECLICKED are both
// 5, so the control id has to tell such rows apart.
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)

// Notifications the parent hands back to the control that sent them.
#define ON_CONTROL_REFLECT(code, memberFxn)                       \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0, \
     ZK_MSG_CALL((self->*(memberFxn))(); return 0)},
// BOOL handler: FALSE lets the parent handle the notification as well.
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                    \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0, \
     ZK_MSG_CALL(return (self->*(memberFxn))()), true},
// Goes in the map of the combo box's own class, not its parent's, and so needs no id. The row's
// message is 0xBC00 + 0x0111 = 0xBD11, which keeps it apart from ordinary WM_COMMAND rows.
#define ON_CBN_SELCHANGE_REFLECT(memberFxn) ON_CONTROL_REFLECT(CBN_SELCHANGE, memberFxn)

// LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    {static_cast<UINT>(message), 0, 0, 0, ZK_MSG_CALL(return (self->*(memberFxn))(wParam, lParam))},

// ---- window messages ----
#define ON_WM_CREATE() \
    {WM_CREATE, 0, 0, 0, ZK_MSG_CALL(return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)))},
// The ON_WM_ macros take no handler name: the class must have, or inherit, a member with exactly
// the name used here. Where that member returns nothing, the row supplies the result 0.
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, ZK_MSG_CALL(self->OnDestroy(); return 0)},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, ZK_MSG_CALL(self->OnClose(); return 0)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, ZK_MSG_CALL(self->OnPaint(); return 0)},
// The handler's own result is passed on, unlike in the rows that return 0. CDC must be a complete
// type where the map is written, as this header does not include it.
#define ON_WM_ERASEBKGND() \
    {WM_ERASEBKGND, 0, 0, 0, ZK_MSG_CALL(return self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam))))},
// The width is in the low word and the height in the high word, both unsigned: 0x00C80140 gives
// 320 by 200.
#define ON_WM_SIZE() \
    {WM_SIZE, 0, 0, 0, ZK_MSG_CALL(self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0)},
// The handler gets the sender's own structure and answers by changing it in place.
#define ON_WM_GETMINMAXINFO() \
    {WM_GETMINMAXINFO, 0, 0, 0, ZK_MSG_CALL(self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return 0)},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, ZK_MSG_CALL(self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0)},
#define ON_WM_LBUTTONDOWN() \
    {WM_LBUTTONDOWN, 0, 0, 0, ZK_MSG_CALL(self->OnLButtonDown(static_cast<UINT>(wParam), ZK_POINT_OF(lParam)); return 0)},
#define ON_WM_LBUTTONUP() \
    {WM_LBUTTONUP, 0, 0, 0, ZK_MSG_CALL(self->OnLButtonUp(static_cast<UINT>(wParam), ZK_POINT_OF(lParam)); return 0)},
#define ON_WM_MOUSEMOVE() \
    {WM_MOUSEMOVE, 0, 0, 0, ZK_MSG_CALL(self->OnMouseMove(static_cast<UINT>(wParam), ZK_POINT_OF(lParam)); return 0)},
// wParam is a hit-test code (HTCAPTION, HTLEFT) here, not the MK_ flags of the client-area mouse
// messages.
#define ON_WM_NCLBUTTONDOWN()                                                                    \
    {WM_NCLBUTTONDOWN, 0, 0, 0,                                                                  \
     ZK_MSG_CALL(self->OnNcLButtonDown(static_cast<UINT>(wParam), ZK_POINT_OF(lParam)); return 0)},
#define ON_WM_NCHITTEST() {WM_NCHITTEST, 0, 0, 0, ZK_MSG_CALL(return self->OnNcHitTest(ZK_POINT_OF(lParam)))},
// wParam holds the other window of the change: the one losing the focus here, the one gaining it
// in ON_WM_KILLFOCUS.
#define ON_WM_SETFOCUS() \
    {WM_SETFOCUS, 0, 0, 0, ZK_MSG_CALL(self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0)},
#define ON_WM_KILLFOCUS() \
    {WM_KILLFOCUS, 0, 0, 0, ZK_MSG_CALL(self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0)},
#define ON_WM_CHAR()                                                                                          \
    {WM_CHAR, 0, 0, 0,                                                                                        \
     ZK_MSG_CALL(self->OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0)},
#define ON_WM_SYSCOMMAND() \
    {WM_SYSCOMMAND, 0, 0, 0, ZK_MSG_CALL(self->OnSysCommand(static_cast<UINT>(wParam), lParam); return 0)},
#define ON_WM_SHOWWINDOW() \
    {WM_SHOWWINDOW, 0, 0, 0, ZK_MSG_CALL(self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return 0)},
