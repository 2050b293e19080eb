// Template 203: the coordinate edit dialog of EDITDIM. The etched line between the two boxes
// stands for the annotation's text line.
#include "module/resources/resource.h"
#include "win/mfc/DialogTemplate.h"
#include "win/mfc/Window.h"

namespace {

using namespace zk::win::rc;

const zk::win::DialogItemTemplate kItems[] = {
    editText(IDC_UPPER_TEXT, 10, 9, 103, 13, ES_CENTER | ES_AUTOHSCROLL),
    control(L"", IDC_STATIC, zk::win::kStaticClass, SS_ETCHEDHORZ, 1, 27, 119, 1),
    editText(IDC_LOWER_TEXT, 10, 32, 103, 13, ES_CENTER | ES_AUTOHSCROLL),
    defPushButton(L"确定", IDOK, 9, 57, 46, 14),
    pushButton(L"取消", IDCANCEL, 67, 58, 46, 14),
};

const zk::win::DialogTemplate kDialog{IDD_EDITCOORD, L"坐标编辑", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                      L"宋体", 9, 122, 75, kItems};
const zk::win::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace
