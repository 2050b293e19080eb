// Template 717: the coordinate table dialog of DRAWCOORDTABLE, resizable.
#include "module/resources/resource.h"
#include "win/mfc/DialogTemplate.h"
#include "win/mfc/GridMessages.h"
#include "win/mfc/Window.h"

namespace {

using namespace zk::win::rc;

// The buttons stand in a raster of four columns 57 units apart (x 9, 66, 123, 180) and three rows
// 19 apart (y 152, 171, 190). The font box's height of 94 includes its dropped list, which is why
// it reaches past the template's bottom edge. No button carries IDOK or IDCANCEL; the draw
// button's handler ends the dialog itself.
const zk::win::DialogItemTemplate kItems[] = {
    ltext(L"标题:", IDC_STATIC, 31, 10, 21, 10),
    editText(IDC_TABLE_CAPTION, 57, 7, 143, 14, ES_CENTER | ES_AUTOHSCROLL),
    control(L"", IDC_GRID, zk::win::kGridClass, WS_TABSTOP | WS_BORDER, 10, 26, 219, 110),
    pushButton(L"定位当前行", IDC_LOCATE, 9, 152, 51, 13),
    pushButton(L"移去当前行", IDC_REMOVE_ROW, 66, 152, 51, 13),
    pushButton(L"标注编号", IDC_ANNOTATE_NUMBERS, 123, 152, 51, 13),
    pushButton(L"绘表", IDC_DRAW_TABLE, 180, 152, 51, 13),
    pushButton(L"X轴升序", IDC_X_ASCENDING, 9, 171, 51, 13),
    pushButton(L"X轴降序", IDC_X_DESCENDING, 66, 171, 51, 13),
    pushButton(L"Y轴升序", IDC_Y_ASCENDING, 123, 171, 51, 13),
    pushButton(L"Y轴降序", IDC_Y_DESCENDING, 180, 171, 51, 13),
    pushButton(L"序号前缀", IDC_NUMBER_PREFIX, 9, 190, 51, 13),
    pushButton(L"序号后缀", IDC_NUMBER_SUFFIX, 66, 190, 51, 13),
    pushButton(L"上移", IDC_MOVE_UP, 123, 190, 51, 13),
    pushButton(L"下移", IDC_MOVE_DOWN, 180, 190, 51, 13),
    ltext(L"字体名:", IDC_FONT_LABEL, 10, 212, 30, 10),
    comboBox(IDC_TABLE_FONT, 41, 210, 77, 94, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL),
    ltext(L"文字高度:", IDC_HEIGHT_LABEL, 127, 213, 36, 9),
    editText(IDC_TABLE_TEXT_HEIGHT, 168, 210, 64, 14, ES_AUTOHSCROLL),
    control(L"", IDC_UPPER_FRAME, zk::win::kStaticClass, SS_ETCHEDFRAME, 0, 0, 240, 143),
    control(L"", IDC_LOWER_FRAME, zk::win::kStaticClass, SS_ETCHEDFRAME, 0, 145, 240, 84),
};

// The size follows from the frames: both are 240 wide, and the lower one ends at 145 + 84 = 229.
const zk::win::DialogTemplate kDialog{IDD_COORDTABLE, L"坐标标注表",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, L"宋体", 9, 240, 229, kItems};
// Objects of one file are initialised in the order of their definitions, so the items and the
// template have to stay above their registration.
const zk::win::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace
