// Template 220: the number prefix or suffix of the coordinate table (CDlgNo). It has no cancel
// button; the close box cancels.
#include "module/resources/resource.h"
#include "win/mfc/DialogTemplate.h"

namespace {

using namespace zk::win::rc;

const zk::win::DialogItemTemplate kItems[] = {
    editText(IDC_NUMBER_AFFIX, 12, 8, 97, 14, ES_CENTER | ES_AUTOHSCROLL),
    defPushButton(L"确定", IDOK, 33, 27, 55, 14),
};

const zk::win::DialogTemplate kDialog{IDD_NUMBER_AFFIX, L"编号前缀:", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                      L"宋体", 9, 119, 43, kItems};
const zk::win::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace
