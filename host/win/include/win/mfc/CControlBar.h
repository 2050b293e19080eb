// A control bar: a window that a frame shows, hides and docks (tool bars, dock bars).
#pragma once
#include "win/mfc/CWnd.h"

class CControlBar : public CWnd {
public:
    CControlBar() = default;
    BOOL IsVisible() const { return IsWindowVisible(); }
};
