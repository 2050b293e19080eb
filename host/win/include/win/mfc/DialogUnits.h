// Dialog units: a template's positions and sizes are given in quarters of its font's average
// character width and eighths of its character height (the dialog's base units).
#pragma once
#include "win/mfc/WinGeometry.h"

namespace zk::win {

struct BaseUnits {
    int cx;  // average width of the letters, pixels
    int cy;  // character height, pixels
};

// The base units of a font given by face name and size in points, on a 96-dpi screen. The
// fonts of the platform's dialogs have their known metrics (宋体 / SimSun 9 pt: 6 x 12); for any
// other face the height is the font's pixel size and the width half of it, rounded up.
BaseUnits baseUnitsOf(const wchar_t* face, int points);
// Dialog units to pixels, as MapDialogRect: x * cx / 4 and y * cy / 8, rounded to nearest.
CRect dialogUnitsToPixels(const CRect& units, BaseUnits base);

}  // namespace zk::win
