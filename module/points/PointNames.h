// The names of labelled points, read back from the drawing.
#pragma once
#include "ge/AcGePoint3d.h"
#include "win/CString.h"

// The text on layer "点号" nearest the point (WCS) within reach, or empty when there is none.
CString pointNameNear(const AcGePoint3d& point, double reach);
