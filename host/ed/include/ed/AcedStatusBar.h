// The status-bar progress meter; shown through the editor's progress sink, never in the
// transcript.
#pragma once
#include "base/Adesk.h"

// Shows the meter with a label and a range; 0 on success, -1 for an empty range (max < min).
int acedSetStatusBarProgressMeter(const ACHAR* pszLabel, int nMinPos, int nMaxPos);
// Moves the meter (clamped to its range); 0, or -1 when no meter is shown.
int acedSetStatusBarProgressMeterPos(int nPos);
// Removes the meter.
void acedRestoreStatusBar();
