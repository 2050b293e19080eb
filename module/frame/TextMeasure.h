// The drawn width of a text, measured on a text entity that never enters the drawing.
#pragma once
#include "db/AcDbObjectId.h"
#include "win/CString.h"

// The width of the text at the height in the style (width factor 0.85) of the working drawing,
// or 10.0 when it cannot be measured (no working drawing, nothing drawn). Returns 1 when
// measured, else 0. The drawing is not touched, so that nothing is left in it when its current
// layer is locked.
int measureTextWidth(const CString& text, double height, AcDbObjectId styleId, double& width);
