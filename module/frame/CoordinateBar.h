// The coordinate tool bar's place in the module: null until COORDDIM first makes the bar;
// the module owns the bar.
#pragma once
#include "win/mfc/CControlBar.h"

CControlBar*& coordinateBar();
// Hides the bar through the host's main frame and deletes it; nothing without a bar.
void destroyCoordinateBar();
