// The coordinate base numbers of a drawing: added to its x and y values before they are written
// as XY coordinates. Stored in the named-object dictionary, entry "坐标基数", record "X_Y": the
// first item holds the x base, the second the y base, each as a string.
#pragma once
#include "win/CString.h"

// Fills the x and y base of the working database; "0" for each one the drawing does not hold.
// Returns 1 when the record was found.
int readCoordinateBase(CString& xBase, CString& yBase);
