// A module for the end-to-end tests of the dialog kit: TESTDLG runs the kit's test dialog and
// prints what it gave back.
#include "TestDialog.h"
#include "ap/AcApDocManager.h"
#include "ed/AcEdCommandStack.h"
#include "ed/AcedPrompts.h"
#include "ed/AcutPrintf.h"
#include "TestModuleEntry.h"
#include "ui/AcadFrame.h"
#include "win/mfc/ImageResources.h"

namespace {

const ACHAR* const kGroup = L"TESTDIALOG_GROUP";

// Leaves text untouched and returns false unless the user gives a point. Only x and y are written,
// and %g keeps six significant digits, so 512300.125 becomes 512300.
bool pickPoint(CString& text) {
    ads_point p;
    if (acedGetPoint(nullptr, L"\n指定点: ", p) != RTNORM) return false;
    text.Format(L"%g,%g", p[0], p[1]);
    return true;
}

void testDialog() {
    acutPrintf(L"\n测试对话框:");
    // The address of a function in this module tells whose resources to use. The push comes before
    // the dialog is built and is undone once DoModal returns.
    acDocManager->pushResourceHandle(zk::win::instanceOf(reinterpret_cast<const void*>(&testDialog)));
    CTestDialog dlg(acedGetAcadFrame());
    dlg.m_name = L"初始";
    dlg.m_pick = pickPoint;
    const INT_PTR result = dlg.DoModal();
    acDocManager->popResourceHandle();
    // The dialog object outlives its window, so its members can still be read here. INT_PTR may be
    // wider than the int that %d expects, hence the cast.
    acutPrintf(L"\n结果 %d: 名称=%s 选项=%d 单选=%d 列表=%d 计数=%d", static_cast<int>(result), dlg.m_name.GetString(),
               dlg.m_check, dlg.m_radio, dlg.m_list, dlg.m_clicks);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId) {
    return testModuleEntry(
        msg, appId, [] { acedRegCmds()->addCommand(kGroup, L"TESTDLG", L"TESTDLG", ACRX_CMD_MODAL, testDialog); },
        [] { acedRegCmds()->removeGroup(kGroup); });
}

ACRX_DEFINE_API_VERSION()
