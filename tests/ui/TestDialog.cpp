/*
 * Supplies the shared test dialog: its template, registered under an id before the tests run, and
 * the handlers behind its buttons and mouse clicks. Values travel between controls and members in
 * DoDataExchange, while the pick button writes straight to the name box. Its text reaches m_name
 * only at the next exchange that saves.
 */
#include "TestDialog.h"

namespace {

using namespace zk::win::rc;

// The order gives the index that DDX_CBIndex exchanges, so the starting value 1 of m_list selects
// the second entry.
const wchar_t* const kEntries[] = {L"零", L"一", L"二"};

// WS_GROUP on the first radio button starts the group that DDX_Radio counts through from kRadioA:
// 0 is the first button, 1 the second. They have to stay adjacent and in this order.
const zk::win::DialogItemTemplate kItems[] = {
    ltext(L"名称:", IDC_STATIC, 7, 9, 30, 8),
    editText(kNameBox, 40, 7, 80, 13, ES_AUTOHSCROLL),
    autoCheckBox(L"选项", kCheck, 7, 26, 50, 10),
    autoRadioButton(L"甲", kRadioA, 7, 40, 30, 10, WS_GROUP),
    autoRadioButton(L"乙", kRadioB, 40, 40, 30, 10),
    comboBox(kList, 7, 55, 60, 60, CBS_DROPDOWNLIST | WS_VSCROLL, kEntries),
    pushButton(L"计数", kCount, 80, 55, 40, 14),
    pushButton(L"拾取<", kPick, 80, 38, 40, 14),
    defPushButton(L"确定", IDOK, 20, 75, 40, 14),
    pushButton(L"取消", IDCANCEL, 70, 75, 40, 14),
};

const zk::win::DialogTemplate kTemplate{kTestDialogId, L"测试对话框", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                        L"宋体", 9, 130, 96, kItems};
const zk::win::DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

BEGIN_MESSAGE_MAP(CTestDialog, CAcUiDialog)
    ON_BN_CLICKED(kCount, &CTestDialog::OnCount)
    ON_BN_CLICKED(kPick, &CTestDialog::OnPick)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CTestDialog::DoDataExchange(CDataExchange* dx) {
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kNameBox, m_nameBox);
    DDX_Control(dx, kList, m_listBox);
    DDX_Text(dx, kNameBox, m_name);
    DDX_Check(dx, kCheck, m_check);
    DDX_Radio(dx, kRadioA, m_radio);
    DDX_CBIndex(dx, kList, m_list);
}

void CTestDialog::OnCount() { ++m_clicks; }

void CTestDialog::OnLButtonDown(UINT flags, CPoint point) {
    // Posted, not sent, so it is handled after this handler has returned. HTCAPTION makes the
    // click count as one on the caption, by which a window is dragged.
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    CAcUiDialog::OnLButtonDown(flags, point);
}

void CTestDialog::OnPick() {
    // Has to be matched by exactly one CompleteEditorCommand or CancelEditorCommand, as the two
    // branches below do.
    BeginEditorCommand();
    CString text;
    // An unset m_pick counts as a cancel; calling an empty std::function would throw.
    if (m_pick && m_pick(text)) {
        m_nameBox.SetWindowText(text);
        CompleteEditorCommand();
    } else {
        CancelEditorCommand();
    }
}
