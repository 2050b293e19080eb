// The default window procedures of the kit's window classes: what a button, an edit box, a
// combo box or a dialog does with a message that no handler took.
#include <algorithm>
#include <cwctype>

#include "win/mfc/CButton.h"
#include "win/mfc/Window.h"
#include "win/mfc/WindowBackend.h"

namespace zk::win {

namespace {

// Applies to edit boxes whose textLimit is 0.
constexpr UINT kDefaultTextLimit = 30000;

// Does nothing for other classes; a combo box sends its own notifications where its text is typed.
void notifyText(HWND wnd) {
    if (wnd->isClass(kEditClass)) {
        notifyParent(wnd, EN_UPDATE);
        notifyParent(wnd, EN_CHANGE);
    }
}

bool hasEditField(HWND combo) { return (combo->style & 0x3) != CBS_DROPDOWNLIST; }

// A backspace skips the digit and length checks, so a full box can still be shortened. On an empty
// box it changes nothing but still notifies. A refused character returns early, without any
// notification.
LRESULT editChar(HWND wnd, wchar_t ch) {
    if (wnd->style & ES_READONLY) return 0;
    if (ch == L'\b') {
        if (!wnd->text.empty()) wnd->text.pop_back();
    } else {
        if (ch < L' ') return 0;
        if ((wnd->style & ES_NUMBER) && !std::iswdigit(ch)) return 0;
        const UINT limit = wnd->textLimit ? wnd->textLimit : kDefaultTextLimit;
        if (wnd->text.size() >= limit) return 0;
        if (wnd->style & ES_UPPERCASE) ch = static_cast<wchar_t>(std::towupper(ch));
        if (wnd->style & ES_LOWERCASE) ch = static_cast<wchar_t>(std::towlower(ch));
        wnd->text.push_back(ch);
    }
    changed(wnd);
    notifyText(wnd);
    return 0;
}

// A drop-down list takes a typed character as the start of the entry to select.
LRESULT comboChar(HWND wnd, wchar_t ch) {
    if (hasEditField(wnd)) {
        if (ch == L'\b') {
            if (!wnd->text.empty()) wnd->text.pop_back();
        } else if (ch >= L' ') {
            wnd->text.push_back(ch);
        } else {
            return 0;
        }
        changed(wnd);
        notifyParent(wnd, CBN_EDITUPDATE);
        notifyParent(wnd, CBN_EDITCHANGE);
        return 0;
    }
    // Starts after the current entry and wraps around. With three entries and entry 2 selected, k
    // = 1 gives (2 + 1 + 3) % 3 = 0; with none selected (-1) it also starts at 0. The last step
    // reaches the current entry, so a sole match is selected again. An empty list skips the loop
    // and the division.
    const int n = static_cast<int>(wnd->items.size());
    for (int k = 1; k <= n; ++k) {
        const int i = (wnd->curSel + k + n) % n;
        const std::wstring& t = wnd->items[static_cast<size_t>(i)].text;
        if (!t.empty() && std::towupper(t[0]) == std::towupper(ch)) {
            wnd->curSel = i;
            wnd->text = t;
            changed(wnd);
            // Sent after selection and text are stored, so the parent's handler reads the new
            // values.
            notifyParent(wnd, CBN_SELCHANGE);
            break;
        }
    }
    return 0;
}

LRESULT buttonClick(HWND wnd) {
    if (!isEnabledAll(wnd)) return 0;
    const DWORD kind = wnd->style & BS_TYPEMASK;
    // Just the automatic kinds change their own state; for the others the click is a plain
    // notification and the parent does the rest.
    if (kind == BS_AUTOCHECKBOX) {
        wnd->check = wnd->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    } else if (kind == BS_AUTO3STATE) {
        // Cycles 0, 1, 2 and back to 0.
        wnd->check = (wnd->check + 1) % 3;
    } else if (kind == BS_AUTORADIOBUTTON) {
        for (HWND other : radioGroupOf(wnd))
            if (other != wnd && (other->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON && other->check) {
                other->check = BST_UNCHECKED;
                changed(other);
            }
        wnd->check = BST_CHECKED;
    }
    changed(wnd);
    // The new state is already in place when the parent's handler runs.
    notifyParent(wnd, BN_CLICKED);
    return 0;
}

// Takes the first child with the default button style, so moving that style with BM_SETSTYLE moves
// the default. Without one the answer is IDOK.
LRESULT dialogDefId(HWND wnd) {
    for (auto& child : wnd->children)
        if (child->isClass(kButtonClass) && (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return MAKELONG(child->id, DC_HASDEFID);
    return MAKELONG(IDOK, DC_HASDEFID);
}

}  // namespace

// A group runs from the nearest control with WS_GROUP, at or before the button, up to the next one
// with it. For A, B, C, D with the style on A and D, asking for C gives A, B, C. If no earlier
// control has it, the group starts at the first sibling; a button without a parent is its own
// group.
std::vector<HWND> radioGroupOf(HWND button) {
    if (!isWindow(button) || !button->isChild() || !button->parent) return {button};
    auto& siblings = button->parent->children;
    auto at = std::find_if(siblings.begin(), siblings.end(), [&](auto& w) { return w.get() == button; });
    auto first = at;
    while (first != siblings.begin() && !((*first)->style & WS_GROUP)) --first;
    std::vector<HWND> group{first->get()};
    for (auto it = first + 1; it != siblings.end() && !((*it)->style & WS_GROUP); ++it) group.push_back(it->get());
    return group;
}

void moveWindow(HWND wnd, const CRect& rect, UINT sizeType) {
    if (!isWindow(wnd)) return;
    const CRect old = wnd->rect;
    // Stored before any message, so handlers see the new place and size.
    wnd->rect = rect;
    changed(wnd);
    if (old.TopLeft() != rect.TopLeft())
        sendMessage(wnd, WM_MOVE, 0, MAKELPARAM(wnd->clientRect().left + rect.left, wnd->clientRect().top + rect.top));
    // A maximize or minimize is reported even if the size stays the same. WM_SIZE carries the
    // client size, without frame and caption.
    if (!(old.Size() == rect.Size()) || sizeType != SIZE_RESTORED) {
        const CRect client = wnd->clientRect();
        sendMessage(wnd, WM_SIZE, sizeType, MAKELPARAM(client.Width(), client.Height()));
    }
}

LRESULT defaultWindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!isWindow(wnd)) return 0;
    const bool dialog = wnd->isClass(kDialogClass);
    switch (message) {
    case WM_CLOSE:
        // A dialog is not destroyed here: closing it becomes a Cancel command, and its handler
        // decides. Other windows are destroyed at once.
        if (dialog)
            sendMessage(wnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(childById(wnd, IDCANCEL)));
        else
            destroyWindow(wnd);
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of the command itself, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE) sendMessage(wnd, WM_CLOSE);
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION)
            if (WindowBackend* b = windowBackend()) b->beginMoveDrag(wnd);
        return 0;
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? wnd->bigIcon : wnd->smallIcon);
    case WM_SETICON: {
        // A reference to the chosen slot lets the same code replace either icon and return the old
        // one.
        HICON& slot = wParam == ICON_BIG ? wnd->bigIcon : wnd->smallIcon;
        HICON old = slot;
        slot = reinterpret_cast<HICON>(lParam);
        changed(wnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_SETFONT:
        wnd->font = reinterpret_cast<HFONT>(wParam);
        changed(wnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(wnd->font);
    case WM_SETTEXT:
        // A null pointer sets an empty text.
        wnd->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        changed(wnd);
        // An edit box notifies its parent even when a program, not the user, sets the text.
        notifyText(wnd);
        return TRUE;
    case WM_CHAR:
        if (wnd->isClass(kEditClass)) return editChar(wnd, static_cast<wchar_t>(wParam));
        if (wnd->isClass(kComboBoxClass)) return comboChar(wnd, static_cast<wchar_t>(wParam));
        return 0;
    case WM_SETFOCUS:
        if (wnd->isClass(kEditClass)) notifyParent(wnd, EN_SETFOCUS);
        if (wnd->isClass(kComboBoxClass)) notifyParent(wnd, CBN_SETFOCUS);
        changed(wnd);
        return 0;
    case WM_KILLFOCUS:
        if (wnd->isClass(kEditClass)) notifyParent(wnd, EN_KILLFOCUS);
        if (wnd->isClass(kComboBoxClass)) {
            // An open list closes when the focus leaves, and CBN_CLOSEUP goes out before
            // CBN_KILLFOCUS.
            if (wnd->droppedDown) {
                wnd->droppedDown = false;
                notifyParent(wnd, CBN_CLOSEUP);
            }
            notifyParent(wnd, CBN_KILLFOCUS);
        }
        changed(wnd);
        return 0;
    case BM_CLICK:
        return wnd->isClass(kButtonClass) ? buttonClick(wnd) : 0;
    case BM_GETCHECK:
        return wnd->check;
    case BM_SETCHECK:
        // Unlike a click, this neither notifies the parent nor clears other radio buttons.
        wnd->check = static_cast<int>(wParam);
        changed(wnd);
        return 0;
    case BM_SETSTYLE:
        // Replaces just the button kind and keeps the other style bits, such as visible or
        // disabled.
        wnd->style = (wnd->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        changed(wnd);
        return 0;
    case DM_GETDEFID:
        // A window that is not a dialog answers 0, without the DC_HASDEFID mark.
        return dialog ? dialogDefId(wnd) : 0;
    default:
        return 0;
    }
}

}  // namespace zk::win
