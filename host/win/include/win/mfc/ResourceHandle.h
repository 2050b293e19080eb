// The current resources: the image whose templates and bitmaps are looked up first. The host's
// document manager makes a module's resources current (pushResourceHandle) while it shows a
// dialog; by default they are the executable's.
#pragma once
#include "win/WinTypes.h"

HINSTANCE AfxGetResourceHandle();
// Null makes the executable's resources current again.
void AfxSetResourceHandle(HINSTANCE instance);
// The executable's image.
HINSTANCE AfxGetInstanceHandle();
