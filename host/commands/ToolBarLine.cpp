/*
 * Runs command lines that start with @bar, which press a button on a shown toolbar or print the
 * contents of the shown toolbars. The line is cut into words and checked for one of the two forms
 * before any toolbar is touched. A click searches the bars in order for a button with the given id
 * and presses it through a window message, then lets posted messages arrive.
 */
#include "commands/ToolBarLine.h"

#include <cwctype>
#include <string>
#include "ed/AcutPrintf.h"
#include "ui/AcUiDockControlBar.h"
#include "ui/AcadFrame.h"
#include "win/mfc/HeadlessBackend.h"

namespace zk::cmd {
namespace {

// Cuts the word off the front of s, so repeated calls walk the line; at the end it returns an
// empty view. The views point into the caller's text.
std::wstring_view nextWord(std::wstring_view& s) {
    while (!s.empty() && std::iswspace(s.front())) s.remove_prefix(1);
    size_t end = 0;
    while (end < s.size() && !std::iswspace(s[end])) ++end;
    std::wstring_view w = s.substr(0, end);
    s.remove_prefix(end);
    return w;
}

bool sameNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

std::wstring edgeName(const CAdUiDockControlBar& bar) {
    switch (bar.dockedAt()) {
    case CBRS_ALIGN_LEFT: return L" docked=left";
    case CBRS_ALIGN_RIGHT: return L" docked=right";
    case CBRS_ALIGN_TOP: return L" docked=top";
    case CBRS_ALIGN_BOTTOM: return L" docked=bottom";
    default: return L" floating";
    }
}

void dump(const std::vector<CAdUiDockControlBar*>& bars) {
    for (CAdUiDockControlBar* bar : bars) {
        // The search below starts at index 1, so a line break opening the dump is not taken for
        // the end of the bar's own line.
        std::wstring text = zk::win::dumpDialog(bar->m_hWnd, L"bar");
        // The docking state goes at the end of the bar's own line.
        text.insert(text.find(L'\n', 1) == std::wstring::npos ? text.size() : text.find(L'\n', 1), edgeName(*bar));
        acutPrintf(L"%s", text.c_str());
    }
}

void click(const std::vector<CAdUiDockControlBar*>& bars, std::wstring_view idText) {
    UINT id = 0;
    // Nine digits at most keep the value within UINT, and the empty check keeps stoul from
    // throwing. Anything else matches no bar and ends in the no-button message.
    bool number = !idText.empty() && idText.size() <= 9;
    for (wchar_t c : idText) number = number && std::iswdigit(c);
    if (number) id = static_cast<UINT>(std::stoul(std::wstring(idText)));
    for (CAdUiDockControlBar* bar : bars) {
        HWND button = number ? zk::win::childById(bar->m_hWnd, id) : nullptr;
        // The id may be absent from this bar or belong to another kind of control, so the search
        // moves on.
        if (button == nullptr || !button->isClass(zk::win::kButtonClass)) continue;
        // A hidden or disabled button ends the search; later bars are not tried.
        if (!zk::win::isShown(button) || !zk::win::isEnabledAll(button)) {
            acutPrintf(L"\n工具栏按钮 %s 现在不能按。", std::wstring(idText).c_str());
            return;
        }
        zk::win::sendMessage(button, BM_CLICK);
        // What the button posted (the command line's focus) arrives before the next line.
        zk::win::dispatchPostedMessages();
        return;
    }
    acutPrintf(L"\n显示的工具栏上没有按钮 %s。", std::wstring(idText).c_str());
}

}  // namespace

bool runToolBarLine(std::wstring_view line) {
    std::wstring_view rest = line;
    // False means the line is not a toolbar line; true means it was dealt with here, even if only
    // by an error message.
    if (!sameNoCase(nextWord(rest), L"@bar")) return false;
    const std::wstring_view first = nextWord(rest);
    const std::wstring_view second = nextWord(rest);
    // The last nextWord must come back empty, so @bar 12 click x is refused.
    const bool clickLine = !first.empty() && sameNoCase(second, L"click") && nextWord(rest).empty();
    const bool dumpLine = sameNoCase(first, L"dump") && second.empty();
    if (!clickLine && !dumpLine) {
        acutPrintf(L"\n工具栏行的写法: @bar ID click 或 @bar dump");
        return true;
    }
    const std::vector<CAdUiDockControlBar*> bars = CAdUiDockControlBar::shownBars(acedGetAcadFrame());
    if (bars.empty()) {
        acutPrintf(L"\n没有显示的工具栏。");
        return true;
    }
    if (dumpLine) dump(bars);
    else click(bars, first);
    return true;
}

}  // namespace zk::cmd
