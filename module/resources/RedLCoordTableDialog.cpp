// Template 227: the red-line coordinate table of tszRedLCoordTable, a resizable dialog with the
// grid of points, the text height and rows per section, locate, export and draw.
#include "module/resources/resource.h"
#include "win/mfc/DialogTemplate.h"
#include "win/mfc/GridMessages.h"
#include "win/mfc/Window.h"

namespace {

using namespace zk::win::rc;

const zk::win::DialogItemTemplate kItems[] = {
    ltext(L"字高:", IDC_STATIC, 7, 10, 21, 9),
    editText(IDC_REDLINE_TEXT_HEIGHT, 31, 8, 43, 13, ES_AUTOHSCROLL),
    ltext(L"分行数:", IDC_STATIC, 82, 10, 29, 9),
    editText(IDC_REDLINE_ROWS, 112, 8, 43, 13, ES_AUTOHSCROLL),
    pushButton(L"定位", IDC_LOCATE, 199, 7, 50, 14),
    control(L"", IDC_GRID, zk::win::kGridClass, WS_TABSTOP | WS_BORDER, 7, 24, 241, 147),
    pushButton(L"导出到Excel", IDC_REDLINE_EXPORT, 7, 175, 50, 14),
    defPushButton(L"绘表", IDC_REDLINE_DRAW, 147, 174, 50, 14),
    pushButton(L"关闭", IDCANCEL, 200, 174, 50, 14),
};

const zk::win::DialogTemplate kDialog{IDD_REDLCOORDTABLE, L"红线坐标表",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                                          WS_MAXIMIZEBOX,
                                      L"宋体", 9, 256, 193, kItems};
const zk::win::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace
