// Dialog templates as data: the dialog's id, caption, style, font and size in dialog units,
// and its controls. A module defines its templates as static data and registers them with a
// DialogTemplateRegistration, as it does its string table; CDialog finds a template by id
// among the current resources and then along the resource chain.
#pragma once
#include <span>

#include "win/WinTypes.h"
#include "win/mfc/ResourceTable.h"
#include "win/mfc/WinMessages.h"

namespace zk::win {

struct DialogItemTemplate {
    int id;                      // IDC_STATIC (-1) for a control without one
    const wchar_t* className;    // kButtonClass, kEditClass, ... or a registered class name
    const wchar_t* text;
    DWORD style;                 // WS_CHILD and WS_VISIBLE are added
    int x, y, cx, cy;            // dialog units; a combo box's height is that of its open list
    DWORD exStyle = 0;
    std::span<const wchar_t* const> initialStrings = {};  // a combo or list box's first entries
};

struct DialogTemplate {
    UINT id;
    const wchar_t* caption;
    DWORD style;
    const wchar_t* fontFace;
    int fontPoints;
    int cx, cy;                  // the client area, in dialog units
    std::span<const DialogItemTemplate> items;
    DWORD exStyle = 0;
};

// The statements of a resource script, with their default styles; style adds to them.
namespace rc {
constexpr DialogItemTemplate control(const wchar_t* text, int id, const wchar_t* className, DWORD style, int x,
                                     int y, int cx, int cy, DWORD exStyle = 0) {
    return {id, className, text, style, x, y, cx, cy, exStyle};
}
constexpr DialogItemTemplate defPushButton(const wchar_t* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, L"Button", text, BS_DEFPUSHBUTTON | WS_TABSTOP | style, x, y, cx, cy};
}
constexpr DialogItemTemplate pushButton(const wchar_t* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, L"Button", text, BS_PUSHBUTTON | WS_TABSTOP | style, x, y, cx, cy};
}
constexpr DialogItemTemplate autoRadioButton(const wchar_t* text, int id, int x, int y, int cx, int cy,
                                             DWORD style = 0) {
    return {id, L"Button", text, BS_AUTORADIOBUTTON | WS_TABSTOP | style, x, y, cx, cy};
}
constexpr DialogItemTemplate autoCheckBox(const wchar_t* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, L"Button", text, BS_AUTOCHECKBOX | WS_TABSTOP | style, x, y, cx, cy};
}
constexpr DialogItemTemplate groupBox(const wchar_t* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, L"Button", text, BS_GROUPBOX | style, x, y, cx, cy};
}
constexpr DialogItemTemplate editText(int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, L"Edit", L"", ES_LEFT | WS_BORDER | WS_TABSTOP | style, x, y, cx, cy};
}
constexpr DialogItemTemplate ltext(const wchar_t* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, L"Static", text, SS_LEFT | WS_GROUP | style, x, y, cx, cy};
}
constexpr DialogItemTemplate ctext(const wchar_t* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, L"Static", text, SS_CENTER | WS_GROUP | style, x, y, cx, cy};
}
constexpr DialogItemTemplate rtext(const wchar_t* text, int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, L"Static", text, SS_RIGHT | WS_GROUP | style, x, y, cx, cy};
}
constexpr DialogItemTemplate comboBox(int id, int x, int y, int cx, int cy, DWORD style = CBS_SIMPLE,
                                      std::span<const wchar_t* const> strings = {}) {
    return {id, L"ComboBox", L"", WS_TABSTOP | style, x, y, cx, cy, 0, strings};
}
}  // namespace rc

// Adds the template to the resources of the image that holds it, for the life of the object.
template <>
ResourceTable<DialogTemplate>& ResourceTable<DialogTemplate>::get();

using DialogTemplateRegistration = ResourceRegistration<DialogTemplate>;

// The template with the id: among the current resources (AfxGetResourceHandle), then along
// the resource chain. Null when there is none.
const DialogTemplate* findDialogTemplate(UINT id);
// Among the resources of one image only.
const DialogTemplate* findDialogTemplate(HINSTANCE instance, UINT id);

}  // namespace zk::win
