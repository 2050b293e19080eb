/*
 * Drives the editor's progress display, with g_meter remembering the range and whether a meter is
 * shown; without a shown meter, position updates return -1 and a restore does nothing.
 */
#include "ed/AcedStatusBar.h"
#include <algorithm>
#include "ed/Editor.h"

namespace {
struct Meter {
    bool shown = false;
    int min = 0, max = 0;
};
Meter g_meter;
}  // namespace

int acedSetStatusBarProgressMeter(const ACHAR* pszLabel, int nMinPos, int nMaxPos) {
    if (nMaxPos < nMinPos) return -1;
    g_meter = Meter{true, nMinPos, nMaxPos};
    zk::ed::Editor::instance().progress().start(pszLabel ? pszLabel : L"", nMinPos, nMaxPos);
    return 0;
}

int acedSetStatusBarProgressMeterPos(int nPos) {
    if (!g_meter.shown) return -1;
    // With a range of 0 to 100, 150 is shown as 100.
    zk::ed::Editor::instance().progress().setPosition(std::clamp(nPos, g_meter.min, g_meter.max));
    return 0;
}

void acedRestoreStatusBar() {
    if (!g_meter.shown) return;
    g_meter.shown = false;
    zk::ed::Editor::instance().progress().finish();
}
