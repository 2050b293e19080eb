// The script lines of a modal dialog: each names a control by id, or the dialog itself.
#include <cwctype>
#include <optional>

#include "win/WinTypes.h"
#include "win/mfc/CComboBox.h"
#include "win/mfc/CDialog.h"
#include "win/mfc/GridMessages.h"
#include "win/mfc/HeadlessBackend.h"
#include "win/mfc/Window.h"

namespace zk::win {

namespace {

// The result is a view into s, so it is valid just as long as the caller's characters are.
std::wstring_view trimmed(std::wstring_view s) {
    while (!s.empty() && std::iswspace(s.front())) s.remove_prefix(1);
    while (!s.empty() && std::iswspace(s.back())) s.remove_suffix(1);
    return s;
}

// The next word of s (s moves past it and its blanks); "=" is a word of its own.
std::wstring_view word(std::wstring_view& s) {
    s = trimmed(s);
    // A leading "=" is cut off as one character and also ends the word before it, so "5=abc"
    // splits into "5", "=" and "abc" without any blanks.
    size_t end = s.empty() || s[0] != L'=' ? 0 : 1;
    if (end == 0)
        while (end < s.size() && !std::iswspace(s[end]) && s[end] != L'=') ++end;
    std::wstring_view w = s.substr(0, end);
    s = trimmed(s.substr(end));
    return w;
}

// Takes the whole word or nothing: "12px" and a lone "-" give nullopt. The limit of nine
// characters, sign included, keeps the sum within int; the largest value is 999999999.
std::optional<int> number(std::wstring_view w) {
    if (w.empty() || w.size() > 9) return std::nullopt;
    int v = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        if (i == 0 && w[i] == L'-' && w.size() > 1) continue;
        if (!std::iswdigit(w[i])) return std::nullopt;
        v = v * 10 + (w[i] - L'0');
    }
    // For "-12" the loop skips the sign and builds 1, then 12, which is negated here.
    return w[0] == L'-' ? -v : v;
}

// The lengths must agree first: _wcsnicmp compares just a.size() characters, so without the check
// "o" would match "ok".
bool equalNoCase(std::wstring_view a, const wchar_t* b) {
    return a.size() == std::wcslen(b) && _wcsnicmp(a.data(), b, a.size()) == 0;
}

// Turns one script line into the messages that a user's action would cause. A refused line is
// answered with a message through m_out; an accepted one adds no message of its own, except dump,
// which prints the dialog.
class LineRunner {
public:
    LineRunner(CDialog& dialog, DialogLineSource& out) : m_wnd(dialog.m_hWnd), m_out(out) {}

    // Tries the words for the dialog itself before reading the head as a control id. A dialog word
    // with extra text, such as "@ok now", falls through to number(), which rejects "ok", and is
    // reported as unknown. "@5 = abc" gives id 5, action "=" and rest "abc".
    void run(std::wstring_view line) {
        if (line.empty() || line[0] != L'@') {
            say(line.empty() ? L"\n对话框打开时只接受 @ 行, 已跳过空行。"
                             : L"\n对话框打开时只接受 @ 行, 已跳过: " + std::wstring(line));
            return;
        }
        std::wstring_view rest = line.substr(1);
        const std::wstring_view head = word(rest);
        if (equalNoCase(head, L"ok") && rest.empty()) return pressDefault();
        if (equalNoCase(head, L"cancel") && rest.empty()) return command(IDCANCEL, childById(m_wnd, IDCANCEL));
        if (equalNoCase(head, L"close") && rest.empty()) return closeBox();
        if (equalNoCase(head, L"dump") && rest.empty()) return m_out.print(dumpDialog(m_wnd));
        if (equalNoCase(head, L"size")) return resize(rest);
        const std::optional<int> id = number(head);
        if (!id) return unknown(line);
        const std::wstring_view action = word(rest);
        // The rest may be empty here, which clears an edit box. Blanks around the text are already
        // gone, since word() trims what it leaves.
        if (action == L"=") return control(*id, [&](HWND c) { typeText(c, rest); });
        if (equalNoCase(action, L"click") && rest.empty()) return control(*id, [&](HWND c) { click(c); });
        if (equalNoCase(action, L"select") && !rest.empty()) return control(*id, [&](HWND c) { select(c, rest); });
        if (const std::optional<GridLine> g = gridLine(action, rest)) return control(*id, [&](HWND c) { grid(c, *g); });
        unknown(line);
    }

private:
    struct GridLine {
        UINT message;
        GridAction action;
    };

    // `cell ROW COL = TEXT`, `focus ROW COL`, `rowheight ROW PX`, `colwidth COL PX`.
    static std::optional<GridLine> gridLine(std::wstring_view action, std::wstring_view rest) {
        // Both parameters are copies, so parsing here does not use up the caller's rest. The first
        // number is a row, except for colwidth, where it is a column.
        const std::optional<int> a = number(word(rest));
        if (!a) return std::nullopt;
        if (equalNoCase(action, L"cell") || equalNoCase(action, L"focus")) {
            const std::optional<int> b = number(word(rest));
            if (!b) return std::nullopt;
            if (equalNoCase(action, L"focus"))
                return rest.empty() ? std::optional(GridLine{GVM_USERFOCUSCELL, {*a, *b, 0, {}}}) : std::nullopt;
            if (word(rest) != L"=") return std::nullopt;
            // "cell 2 3 = 5" arrives here as row 2, column 3 and text "5"; an empty text is passed
            // on too.
            return GridLine{GVM_USEREDITCELL, {*a, *b, 0, std::wstring(rest)}};
        }
        const std::optional<int> px = number(word(rest));
        // A size of 0 pixels is accepted, a negative one is not.
        if (!px || *px < 0 || !rest.empty()) return std::nullopt;
        if (equalNoCase(action, L"rowheight")) return GridLine{GVM_USERROWHEIGHT, {*a, 0, *px, {}}};
        if (equalNoCase(action, L"colwidth")) return GridLine{GVM_USERCOLWIDTH, {0, *a, *px, {}}};
        return std::nullopt;
    }

    void grid(HWND c, const GridLine& g) {
        if (!c->isClass(kGridClass)) return say(L"\n控件 " + idText(c) + L" 不是表格。");
        // The message carries a pointer to the action, which works because sendMessage returns
        // before g goes away. Results other than the two tested below print nothing.
        const LRESULT result = sendMessage(c, g.message, 0, reinterpret_cast<LPARAM>(&g.action));
        const GridAction& a = g.action;
        if (result == kGridNoCell) {
            const std::wstring where = g.message == GVM_USERROWHEIGHT ? L"第 " + std::to_wstring(a.row) + L" 行"
                                       : g.message == GVM_USERCOLWIDTH
                                           ? L"第 " + std::to_wstring(a.col) + L" 列"
                                           : L"单元格 " + std::to_wstring(a.row) + L"," + std::to_wstring(a.col);
            say(L"\n表格 " + idText(c) + L" 中没有" + where + L"。");
        } else if (result == kGridReadOnly) {
            say(L"\n表格 " + idText(c) + L" 的单元格 " + std::to_wstring(a.row) + L"," + std::to_wstring(a.col) +
                L" 不能编辑。");
        }
    }

    void say(const std::wstring& text) { m_out.print(text); }
    void unknown(std::wstring_view line) { say(L"\n不认识的对话框行: " + std::wstring(line)); }
    std::wstring idText(HWND c) const { return std::to_wstring(static_cast<int>(c->id)); }

    // The gate in front of every action on a control: act runs only for a direct child of the
    // dialog that is shown and enabled, its parents included. The actions can therefore assume a
    // live control.
    template <class Act>
    void control(int id, Act act) {
        HWND c = childById(m_wnd, static_cast<UINT>(id));
        if (c == nullptr) return say(L"\n对话框中没有控件 " + std::to_wstring(id) + L"。");
        if (!isShown(c)) return say(L"\n控件 " + idText(c) + L" 不可见。");
        if (!isEnabledAll(c)) return say(L"\n控件 " + idText(c) + L" 已禁用。");
        act(c);
    }

    // Builds the notification a clicked button would send. The control may be null: "@cancel"
    // reaches the dialog even when it has no Cancel button.
    void command(int id, HWND control) {
        sendMessage(m_wnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    }

    // Enter: the default button.
    void pressDefault() {
        // The id is in the low word of the answer. The default procedure falls back to IDOK, so a
        // dialog without a default button still gets a command, with a null control; a hidden or
        // disabled button blocks it.
        const int id = LOWORD(sendMessage(m_wnd, DM_GETDEFID));
        HWND button = childById(m_wnd, static_cast<UINT>(id));
        if (button && (!isShown(button) || !isEnabledAll(button)))
            return say(L"\n按钮 " + idText(button) + L" 现在不能按。");
        command(id, button);
    }

    void closeBox() {
        if (!(m_wnd->style & WS_SYSMENU)) return say(L"\n这个对话框没有关闭按钮。");
        // By default this becomes WM_CLOSE and then an IDCANCEL command, so a dialog can step in
        // at each stage.
        sendMessage(m_wnd, WM_SYSCOMMAND, SC_CLOSE);
    }

    void resize(std::wstring_view rest) {
        // Two separate statements fix the order: width is read first, then height.
        const std::optional<int> w = number(word(rest));
        const std::optional<int> h = number(word(rest));
        if (!w || !h || *w <= 0 || *h <= 0 || !rest.empty()) return say(L"\n@size 需要宽度和高度 (像素): @size W H");
        if (!(m_wnd->style & WS_THICKFRAME)) return say(L"\n这个对话框不能改变大小。");
        // As when the user drags the border: the dialog's limits apply.
        const MINMAXINFO mmi = trackingLimits(m_wnd);
        // The minimum is applied last and wins if the limits conflict. With the default minimum
        // width of 136, "@size 50 100" gives a width of 136.
        const int cx = std::max<int>(mmi.ptMinTrackSize.x, std::min<int>(*w, mmi.ptMaxTrackSize.x));
        const int cy = std::max<int>(mmi.ptMinTrackSize.y, std::min<int>(*h, mmi.ptMaxTrackSize.y));
        const CRect r = m_wnd->rect;
        m_wnd->maximized = false;
        // The top left corner stays where it is, so moveWindow sends no WM_MOVE.
        moveWindow(m_wnd, CRect(r.left, r.top, r.left + cx, r.top + cy));
    }

    void typeText(HWND c, std::wstring_view text) {
        const bool combo = c->isClass(kComboBoxClass);
        // A drop-down list has no field to type in, so the text names the entry to pick.
        if (combo && (c->style & 0x3) == CBS_DROPDOWNLIST) return select(c, text);
        if (!combo && !c->isClass(kEditClass)) return say(L"\n控件 " + idText(c) + L" 不能输入文字。");
        // Style bits mean different things per class, so ES_READONLY is tested for edit boxes
        // alone.
        if (c->style & ES_READONLY && !combo) return say(L"\n控件 " + idText(c) + L" 是只读的。");
        setFocusWindow(c);
        // Select all and type over it: the characters go through the box's keyboard handling.
        if (combo) {
            // A combo box is emptied without a notification, and its selection goes too, as typed
            // text need not match an entry. An edit box is emptied by WM_SETTEXT, which notifies:
            // typing "abc" by default gives four EN_CHANGE, one for clearing and three for the
            // letters.
            c->text.clear();
            c->curSel = -1;
            changed(c);
        } else {
            sendMessage(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        }
        // One message per character lets the box apply its own filters, such as digits only or the
        // text limit.
        for (wchar_t ch : text) sendMessage(c, WM_CHAR, static_cast<WPARAM>(ch), 1);
    }

    void click(HWND c) {
        // A group box has the button class too but cannot be pressed.
        if (!c->isClass(kButtonClass) || (c->style & BS_TYPEMASK) == BS_GROUPBOX)
            return say(L"\n控件 " + idText(c) + L" 不能点击。");
        setFocusWindow(c);
        sendMessage(c, BM_CLICK);
    }

    // "#2" picks the third entry by its zero-based index; a lone "#" or other text is looked up as
    // an entry. An index that is no number or out of range leaves CB_ERR and is reported before
    // anything changes.
    void select(HWND c, std::wstring_view what) {
        CComboBox* combo = c->isClass(kComboBoxClass) ? controlOf<CComboBox>(c) : nullptr;
        if (combo == nullptr) return say(L"\n控件 " + idText(c) + L" 没有列表。");
        int index = CB_ERR;
        if (what.size() > 1 && what[0] == L'#') {
            const std::optional<int> n = number(what.substr(1));
            if (n && *n >= 0 && *n < combo->GetCount()) index = *n;
        } else {
            const std::wstring text(what);
            index = combo->FindStringExact(-1, text.c_str());
        }
        if (index == CB_ERR) return say(L"\n列表 " + idText(c) + L" 中没有 \"" + std::wstring(what) + L"\"。");
        // The user opens the list, picks the entry and the list closes.
        setFocusWindow(c);
        combo->ShowDropDown(TRUE);
        // Handlers run during these steps may destroy the window, hence the repeated checks before
        // the combo is used again.
        if (!isWindow(c)) return;
        combo->SetCurSel(index);
        // SetCurSel does not notify the parent by itself, so the notification is sent by hand,
        // after the new selection is in place.
        notifyParent(c, CBN_SELCHANGE);
        // Timers run here before CBN_SELENDOK is sent and the list is closed.
        fireTimers();
        if (!isWindow(c)) return;
        notifyParent(c, CBN_SELENDOK);
        if (isWindow(c)) combo->ShowDropDown(FALSE);
    }

    HWND m_wnd;
    DialogLineSource& m_out;
};

}  // namespace

// Does nothing once the dialog's window is gone. Trimming comes first because run() expects "@" as
// the very first character.
void runDialogLine(CDialog& dialog, std::wstring_view line, DialogLineSource& out) {
    if (!isWindow(dialog.m_hWnd)) return;
    LineRunner(dialog, out).run(trimmed(line));
}

}  // namespace zk::win
