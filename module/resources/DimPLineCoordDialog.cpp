// Template 228: the parameters of polyline annotation (DimPLineCoord).
#include "module/resources/resource.h"
#include "win/mfc/DialogTemplate.h"

namespace {

using namespace zk::win::rc;

// WS_GROUP on both radio buttons makes each a group of its own, so the automatic exclusion does
// not link them and is left to the dialog's code. The height box shares IDC_TEXT_HEIGHT with the
// parameter dialog, which works because control ids need to differ only within one dialog.
const zk::win::DialogItemTemplate kItems[] = {
    autoRadioButton(L"等距标注", IDC_PLINE_EQUAL_SPACING, 6, 6, 50, 10, WS_GROUP),
    autoRadioButton(L"端点标注", IDC_PLINE_VERTICES, 109, 7, 50, 10, WS_GROUP),
    ltext(L"起点距离:", IDC_STATIC, 7, 24, 36, 12),
    editText(IDC_PLINE_START_DISTANCE, 45, 22, 57, 13, ES_AUTOHSCROLL),
    ltext(L"标注间距:", IDC_STATIC, 7, 39, 36, 10),
    editText(IDC_PLINE_INTERVAL, 45, 37, 57, 13, ES_AUTOHSCROLL),
    ltext(L"文字高度:", IDC_STATIC, 7, 55, 36, 12),
    editText(IDC_TEXT_HEIGHT, 45, 53, 57, 13, ES_AUTOHSCROLL),
    ltext(L"标注角度:", IDC_STATIC, 109, 25, 36, 13),
    editText(IDC_PLINE_LEADER_ANGLE, 147, 22, 57, 13, ES_AUTOHSCROLL),
    ltext(L"标注距离:", IDC_STATIC, 109, 40, 36, 11),
    editText(IDC_PLINE_LEADER_DISTANCE, 147, 37, 57, 13, ES_AUTOHSCROLL),
    defPushButton(L"确定", IDOK, 108, 54, 44, 14),
    pushButton(L"取消", IDCANCEL, 161, 54, 44, 14),
};

// The lowest controls, the two buttons, end at 54 + 14 = 68 of the 75 units.
const zk::win::DialogTemplate kDialog{IDD_DIMPLINECOORD, L"标注多段线坐标",
                                      DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, L"宋体", 9, 212, 75, kItems};
const zk::win::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace
