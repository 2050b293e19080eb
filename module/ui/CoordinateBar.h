// The coordinate tool bar that COORDDIM shows: a dockable bar with a shaded button for each of
// fifteen annotation and table commands; a button runs its command as if typed.
#pragma once
#include <array>
#include "kits/ShadeButton.h"
#include "ui/AcUiDockControlBar.h"
#include "win/mfc/CFont.h"

class CDlgCoordinateBar : public CAcUiDockControlBar {
public:
    CDlgCoordinateBar() = default;

    // The bar's window under the frame, with its buttons (made on WM_CREATE).
    BOOL create(CWnd* parent, LPCTSTR title);

    // A button: its id, caption and the command text it sends.
    struct Button {
        UINT id;
        const wchar_t* caption;
        const wchar_t* command;
    };
    static constexpr int kButtonCount = 15;
    // From top to bottom.
    static const std::array<Button, kButtonCount>& buttons();

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnButton(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;  // before the buttons, which use it
    std::array<CxShadeButton, kButtonCount> m_buttons;
};
