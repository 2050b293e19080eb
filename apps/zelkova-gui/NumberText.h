// Coordinates as text in full, however large (survey coordinates such as 3412800.125 are never
// shown as 3.4e+06).
#pragma once
#include <string>
#include "ge/AcGePoint3d.h"

namespace zk::gui {

// The number in fixed notation with up to `decimals` decimals, trailing zeros dropped.
std::wstring fullNumber(double value, int decimals);
// The line that answers a prompt with a clicked point: "*x,y" in world coordinates, exact to
// a millionth of a unit.
std::wstring clickedPointLine(const AcGePoint3d& wcs);

}  // namespace zk::gui
