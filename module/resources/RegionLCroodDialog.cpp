// Template 229: the parameters of region-line annotation (kpxDimRegionLCrood).
#include "module/resources/resource.h"
#include "win/mfc/DialogTemplate.h"

namespace {

using namespace zk::win::rc;

// The order of the entries is also the tab order: angle, distance, height, then the buttons. A box
// moved within the list changes its turn.
const zk::win::DialogItemTemplate kItems[] = {
    ltext(L"标注角度:", IDC_STATIC, 7, 7, 37, 9),
    editText(IDC_REGION_LEADER_ANGLE, 45, 6, 66, 14, ES_AUTOHSCROLL),
    ltext(L"标注距离:", IDC_STATIC, 7, 25, 37, 9),
    editText(IDC_REGION_LEADER_DISTANCE, 45, 24, 66, 14, ES_AUTOHSCROLL),
    ltext(L"文字高度:", IDC_STATIC, 118, 8, 37, 9),
    editText(IDC_REGION_TEXT_HEIGHT, 156, 6, 66, 14, ES_AUTOHSCROLL),
    defPushButton(L"确定", IDOK, 118, 24, 50, 14),
    pushButton(L"取消", IDCANCEL, 173, 24, 50, 14),
};

// The taller right-hand button reaches x 223 of 228, and both end at y 38 of 43.
const zk::win::DialogTemplate kDialog{IDD_REGIONLCROOD, L"标注参数",
                                      DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, L"宋体", 9, 228, 43, kItems};
const zk::win::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace
