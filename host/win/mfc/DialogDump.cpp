// What @dump prints: a line for the dialog, then a line for each control in tab order.
#include <string>
#include <vector>

#include "win/mfc/CButton.h"
#include "win/mfc/HeadlessBackend.h"
#include "win/mfc/Window.h"

namespace zk::win {

// Escapes quotes, backslashes, line breaks and tabs, so that a text with several lines still takes
// up one line of the dump and its end can be told from the fields after it.
std::wstring dumpQuoted(const std::wstring& text) {
    std::wstring q = L"\"";
    for (wchar_t c : text) {
        switch (c) {
        case L'"': q += L"\\\""; break;
        case L'\\': q += L"\\\\"; break;
        case L'\n': q += L"\\n"; break;
        case L'\r': q += L"\\r"; break;
        case L'\t': q += L"\\t"; break;
        default: q += c;
        }
    }
    return q + L"\"";
}

namespace {

// Check boxes, radio buttons and group boxes share the button window class, so the style decides
// between them. A class not listed here is shown by its class name.
std::wstring kindOf(HWND c) {
    if (c->isClass(kButtonClass)) {
        if (CButton::isCheckBox(c->style)) return L"check";
        if (CButton::isRadioButton(c->style)) return L"radio";
        if ((c->style & BS_TYPEMASK) == BS_GROUPBOX) return L"group";
        return L"button";
    }
    if (c->isClass(kEditClass)) return L"edit";
    if (c->isClass(kStaticClass)) {
        // The type bits are masked out first, as the other style bits would spoil the comparisons.
        const DWORD t = c->style & SS_TYPEMASK;
        if (t == SS_ICON || t == SS_BITMAP) return L"image";
        if (t == SS_LEFT || t == SS_CENTER || t == SS_RIGHT || t == SS_SIMPLE || t == SS_LEFTNOWORDWRAP ||
            t == SS_OWNERDRAW)
            return L"static";
        return L"frame";
    }
    // The low two bits hold the kind of combo box.
    if (c->isClass(kComboBoxClass)) return (c->style & 0x3) == CBS_DROPDOWNLIST ? L"droplist" : L"combo";
    if (c->isClass(kListBoxClass)) return L"list";
    if (c->isClass(kScrollBarClass) && (c->style & SBS_SIZEGRIP)) return L"grip";
    return c->className;
}

// Position first, then size: edges 10, 20, 90, 44 give "10,20,80x24".
std::wstring rectText(const CRect& r) {
    return std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," + std::to_wstring(r.Width()) + L"x" +
           std::to_wstring(r.Height());
}

// Writes the control's line, then its extra state, then its children one level deeper. A default
// button with id 1 at depth 1 might read: 1 button "OK" default visible enabled rect=10,10,80x24,
// after two spaces. The id is printed as signed, so 0xFFFFFFFF appears as -1.
void dumpControl(HWND c, int depth, std::wstring& out) {
    out += L"\n" + std::wstring(static_cast<size_t>(2 * depth), L' ') + std::to_wstring(static_cast<int>(c->id)) +
           L" " + kindOf(c) + L" " + dumpQuoted(c->text);
    if (c->isClass(kButtonClass) && (CButton::isCheckBox(c->style) || CButton::isRadioButton(c->style)))
        out += c->check == BST_CHECKED ? L" checked" : c->check == BST_INDETERMINATE ? L" indeterminate" : L" unchecked";
    if (c->isClass(kButtonClass) && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) out += L" default";
    out += isShown(c) ? L" visible" : L" hidden";
    out += isEnabledAll(c) ? L" enabled" : L" disabled";
    if (focusWindow() == c) out += L" focus";
    // The selection and item count are printed only for the two classes that have a list.
    if (c->isClass(kComboBoxClass) || c->isClass(kListBoxClass)) {
        out += L" sel=" + std::to_wstring(c->curSel) + L" items=" + std::to_wstring(c->items.size());
        if (c->droppedDown) out += L" open";
    }
    out += L" rect=" + rectText(c->rect);
    // A control with more state than the tree holds (a grid) describes it, a line each.
    std::vector<std::wstring> state;
    // The receiver gets the address of the local vector and must append its lines before it
    // returns. If it adds none, nothing is printed.
    sendMessage(c, ZKM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&state));
    // Indented by two more spaces, the same as the children's lines.
    for (const std::wstring& line : state) out += L"\n" + std::wstring(static_cast<size_t>(2 * depth + 2), L' ') + line;
    for (auto& child : c->children) dumpControl(child.get(), depth + 1, out);
}

}  // namespace

// The result begins with a line break, so it can be appended to earlier output. A handle that is
// no longer a window gives an empty string. The kind is the caller's own word for the dialog and
// opens the first line; the direct children start at depth 1.
std::wstring dumpDialog(HWND dialog, std::wstring_view kind) {
    if (!isWindow(dialog)) return {};
    const CRect client = dialog->clientRect();
    std::wstring out = L"\n" + std::wstring(kind) + L" " + dumpQuoted(dialog->text) + L" rect=" + rectText(dialog->rect) + L" client=" +
                       std::to_wstring(client.Width()) + L"x" + std::to_wstring(client.Height());
    if (dialog->maximized) out += L" maximized";
    for (auto& child : dialog->children) dumpControl(child.get(), 1, out);
    return out;
}

}  // namespace zk::win
