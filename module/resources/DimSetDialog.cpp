// Template 200: the parameter dialog of COORDPARASET. Every radio button starts a group of its
// own; the dialog keeps each set (233-235, 256-257) exclusive.
#include "module/resources/resource.h"
#include "win/mfc/DialogTemplate.h"

namespace {

using namespace zk::win::rc;

// Each text equals its index, so a selected index is the number of decimals itself. This holds
// only while the list starts at 0, has no gaps and its box stays without CBS_SORT.
const wchar_t* const kDecimals[] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6"};

// The font, colour and line weight boxes are owner-drawn and get no entries here, unlike the
// decimals box, which takes kDecimals. CBS_HASSTRINGS makes the owner-drawn boxes keep their
// entries' texts. The two unit captions show the same value in both units: 6876455.48 m times 1000
// is 6876455480.00 mm.
const zk::win::DialogItemTemplate kItems[] = {
    groupBox(L"", IDC_STATIC, 10, 4, 271, 110),
    ltext(L"坐标系:", IDC_STATIC, 28, 19, 29, 9),
    autoRadioButton(L"测量坐标系", IDC_SURVEY_SYSTEM, 76, 18, 60, 8, WS_GROUP),
    autoRadioButton(L"象限坐标系", IDC_QUADRANT_SYSTEM, 151, 17, 63, 10, WS_GROUP),
    autoRadioButton(L"无XY", IDC_NO_LETTERS, 225, 17, 36, 10, WS_GROUP),
    ltext(L"字体名:", IDC_STATIC, 27, 38, 29, 8),
    comboBox(IDC_FONT, 61, 34, 84, 178, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL),
    ltext(L"标注颜色:", IDC_STATIC, 157, 38, 36, 10),
    comboBox(IDC_COLOR, 197, 34, 74, 88, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL),
    ltext(L"文字高度:", IDC_STATIC, 19, 58, 37, 13),
    editText(IDC_TEXT_HEIGHT, 61, 55, 84, 13, ES_CENTER | ES_AUTOHSCROLL),
    ltext(L"标注线宽:", IDC_STATIC, 157, 58, 36, 9),
    comboBox(IDC_LINE_WEIGHT, 197, 54, 74, 91, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL),
    ltext(L"隔号形式:", IDC_STATIC, 19, 79, 36, 12),
    editText(IDC_SEPARATOR, 61, 76, 84, 13, ES_CENTER | ES_AUTOHSCROLL),
    ltext(L"小数位数:", IDC_STATIC, 155, 78, 37, 9),
    comboBox(IDC_DECIMALS, 197, 76, 74, 86, CBS_DROPDOWNLIST | WS_VSCROLL, kDecimals),
    ltext(L"坐标文字:", IDC_STATIC, 19, 98, 42, 10),
    autoRadioButton(L"米制(如:6876455.48)", IDC_METRE_UNIT, 74, 97, 89, 10, WS_GROUP),
    autoRadioButton(L"毫米制(6876455480.00)", IDC_MILLIMETRE_UNIT, 177, 98, 97, 8, WS_GROUP),
    defPushButton(L"确定", IDOK, 104, 118, 53, 13),
    pushButton(L"取消", IDCANCEL, 164, 118, 57, 13),
    pushButton(L"应用", IDC_APPLY, 227, 118, 53, 13),
};

// Without WS_THICKFRAME the size is fixed. The group box ends at 4 + 110 = 114, and the button row
// below it takes 118 to 131 of the 135 units.
const zk::win::DialogTemplate kDialog{IDD_DIMSET, L"坐标标注参数设置", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                      L"宋体", 9, 291, 135, kItems};
// Needs kDialog initialised first, hence its place at the end.
const zk::win::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace
