#include <gtest/gtest.h>

#include "ScriptedLines.h"
#include "TestDialog.h"
#include "win/mfc/DialogUnits.h"

namespace {

using zk::win::BaseUnits;

TEST(DialogUnits, BaseUnitsOfTheTemplateFont) {
    struct Case {
        const wchar_t* face;
        int points;
        BaseUnits units;
    };
    const Case cases[] = {
        {L"宋体", 9, {6, 12}},        {L"SimSun", 9, {6, 12}},  {L"宋体", 12, {8, 16}},
        {L"MS Shell Dlg", 8, {6, 13}}, {L"Segoe UI", 9, {7, 15}}, {L"Unknown Face", 9, {6, 12}},
        {L"Unknown Face", 11, {8, 15}}, {nullptr, 0, {6, 11}},
    };
    for (const Case& c : cases) {
        const BaseUnits u = zk::win::baseUnitsOf(c.face, c.points);
        EXPECT_EQ(u.cx, c.units.cx) << c.points;
        EXPECT_EQ(u.cy, c.units.cy) << c.points;
    }
}

TEST(DialogUnits, PixelsAreRoundedToNearest) {
    // 122 x 75 units of 宋体 9 (6 x 12): 183 x 112.5, rounded to 113.
    EXPECT_EQ(zk::win::dialogUnitsToPixels(CRect(0, 0, 122, 75), {6, 12}), CRect(0, 0, 183, 113));
    EXPECT_EQ(zk::win::dialogUnitsToPixels(CRect(10, 9, 113, 22), {6, 12}), CRect(15, 14, 170, 33));
    EXPECT_EQ(zk::win::dialogUnitsToPixels(CRect(1, 1, 3, 3), {6, 13}), CRect(2, 2, 5, 5));
}

// The test dialog's layout as it runs: client area from the template, the frame around it,
// controls in pixels of the client area, a closed combo box as high as its selection field.
TEST(DialogLayout, ControlsAndFrameFromTheTemplate) {
    struct Probe : CTestDialog {
        BOOL OnInitDialog() override {
            CTestDialog::OnInitDialog();
            GetClientRect(&client);
            GetWindowRect(&window);
            GetDlgItem(kNameBox)->GetWindowRect(&edit);
            ScreenToClient(&edit);
            GetDlgItem(kList)->GetWindowRect(&combo);
            ScreenToClient(&combo);
            CenterWindow();
            GetWindowRect(&centred);
            return TRUE;
        }
        CRect client, window, edit, combo, centred;
    };
    ScriptedLines lines{L"@cancel"};
    HeadlessRun run(lines);
    Probe dlg;
    ASSERT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.client, CRect(0, 0, 195, 144));             // 130 x 96 units
    EXPECT_EQ(dlg.window.Size(), CSize(195 + 6, 144 + 6 + 20));  // modal frame 3, caption 20
    EXPECT_EQ(dlg.edit, CRect(60, 11, 180, 30));              // 40,7 80x13 units
    EXPECT_EQ(dlg.combo, CRect(11, 83, 101, 83 + 12 + 2 + 6)); // item height + 6
    // No shown owner: centred on the screen.
    EXPECT_EQ(dlg.centred.TopLeft(), CPoint((zk::win::kScreenWidth - 201) / 2, (zk::win::kScreenHeight - 170) / 2));
}

// Frames: a modal frame without a caption is 3 pixels, a popup without frame has none.
TEST(DialogLayout, FrameByStyle) {
    static const zk::win::DialogItemTemplate none[] = {zk::win::rc::defPushButton(L"确定", IDOK, 0, 0, 40, 14)};
    static const zk::win::DialogTemplate framed{971, L"", DS_MODALFRAME | WS_POPUP, L"宋体", 9, 40, 16, none};
    static const zk::win::DialogTemplate bare{972, L"", WS_POPUP, L"宋体", 9, 40, 16, none};
    static const zk::win::DialogTemplateRegistration r1(framed), r2(bare);
    for (auto [id, size] : {std::pair{971u, CSize(66, 30)}, std::pair{972u, CSize(60, 24)}}) {
        struct Probe : CDialog {
            using CDialog::CDialog;
            CSize window;
            void OnOK() override {
                CRect r;
                GetWindowRect(&r);
                window = r.Size();
                CDialog::OnOK();
            }
        };
        ScriptedLines lines{L"@ok"};
        HeadlessRun run(lines);
        Probe dlg(id);
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.window, size) << id;
    }
}

}  // namespace
