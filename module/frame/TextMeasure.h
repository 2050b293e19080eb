// The drawn width of a text, measured on a temporary text entity in model space.
#pragma once
#include "db/AcDbObjectId.h"
#include "win/CString.h"

// The width of the text at the height in the style (width factor 0.85), or 10.0 when it cannot
// be measured. The temporary text is erased again. Returns 1 when measured, else 0.
int measureTextWidth(const CString& text, double height, AcDbObjectId styleId, double& width);
