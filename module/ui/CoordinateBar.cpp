/*
 * Builds the bar's buttons from one table of id, caption and command text, and turns a click back
 * into the command text through the same table. Creating the window triggers OnCreate, which makes
 * the buttons; later clicks arrive at OnButton through the command range. The sending path depends
 * on the button: one goes straight out, the others with focus and document handling.
 */
#include "module/ui/CoordinateBar.h"

#include "ArxBase/ArxShell.h"
#include "ap/AcApDocManager.h"
#include "db/AcDbHostApplicationServices.h"
#include "ui/AcadFrame.h"

namespace {
// The parameter-settings button opens a dialog: it sends its text without the focus change
// and the document lock of the others.
constexpr UINT kParameterButton = 712;
// Button k has its top at 15 + 25 * k, so the fifteenth (k = 14) spans 365 to 387 and just fits
// the window height of 390 given in create.
constexpr int kButtonLeft = 5, kButtonTop = 15, kButtonWidth = 82, kButtonHeight = 22, kButtonStep = 25;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgCoordinateBar, CAcUiDockControlBar)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(701, 715, &CDlgCoordinateBar::OnButton)
END_MESSAGE_MAP()

const std::array<CDlgCoordinateBar::Button, CDlgCoordinateBar::kButtonCount>& CDlgCoordinateBar::buttons() {
    // The space ending each command text acts as Enter on the command line. A new button needs an
    // id inside the message map's range, a larger kButtonCount and a taller window.
    static const std::array<Button, kButtonCount> table{{
        {701, L"XY标注", L"XYDIM "},
        {702, L"AB标注", L"ABDIM "},
        {703, L"旁注XY值", L"BXYDIM "},
        {704, L"旁注AB值", L"BABDIM "},
        {705, L"合并标注", L"UNITEDIM "},
        {706, L"分开标注", L"DISPARTDIM "},
        {707, L"坐标编辑", L"EDITDIM "},
        {714, L"坐标置换", L"PERMUTEDIM "},
        {708, L"切换标注", L"SHIFTDIM "},
        {709, L"移动标注", L"MOVEDIM "},
        {713, L"调整标角", L"ADJUSTANGLE "},
        {710, L"显示隔号", L"SHOWMARK "},
        {711, L"隐藏隔号", L"HIDEMARK "},
        {715, L"坐标表", L"DRAWCOORDTABLE "},
        {kParameterButton, L"参数设置", L"COORDPARASET "},
    }};
    return table;
}

BOOL CDlgCoordinateBar::create(CWnd* parent, LPCTSTR title) {
    LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS);
    return Create(windowClass, title, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 80, 390), parent, 0);
}

int CDlgCoordinateBar::OnCreate(LPCREATESTRUCT cs) {
    // Returning -1 makes MFC destroy the window, so no buttons are made on a bar that failed.
    if (CAcUiDockControlBar::OnCreate(cs) == -1) return -1;
    for (int k = 0; k < kButtonCount; ++k) {
        const int top = kButtonTop + kButtonStep * k;
        m_buttons[k].Create(buttons()[k].caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                            CRect(kButtonLeft, top, kButtonLeft + kButtonWidth, top + kButtonHeight), this,
                            buttons()[k].id);
    }
    // SetFont does not copy the font, so it has to be a member that outlives the buttons' windows.
    m_font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    for (CxShadeButton& button : m_buttons) {
        button.SetFont(&m_font);
        button.SetShade(SHS_HARDBUMP, 8, 10, 0, 0);
    }
    return 0;
}

void CDlgCoordinateBar::OnButton(UINT id) {
    const Button* button = nullptr;
    for (const Button& b : buttons())
        if (b.id == id) button = &b;
    // Ids without a table entry do nothing, and neither does a click while no drawing is open.
    if (button == nullptr || acdbHostApplicationServices()->workingDatabase() == nullptr) return;
    if (id == kParameterButton) {
        ArxShell::Arx_sendCommandToAutoCAD(button->command);
        return;
    }
    // Keyboard input goes to the command line, and the text goes to the current document,
    // locked while it is sent (the bar runs outside any command).
    if (CWnd* commandLine = acedGetAcadDockCmdLine()) commandLine->PostMessage(WM_SETFOCUS);
    AcApDocument* doc = acDocManager->curDocument();
    if (doc == nullptr) return;
    acDocManager->lockDocument(doc, AcAp::kWrite, nullptr, nullptr, true);
    ArxShell::Arx_sendCommandToAutoCAD(button->command);
    acDocManager->unlockDocument(doc);
    // Makes the document current again without a lock and without activating its window.
    acDocManager->setCurDocument(doc, AcAp::kNone, false);
}
