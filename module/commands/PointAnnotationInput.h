// The point prompts of the point annotations: a point picked or typed, or set out from a
// reference point (P) or a reference line (L).
#pragma once
#include "ge/AcGePoint3d.h"

// Asks with the prompt (its keywords "Point Line"), with a rubber band from base when given.
// True with the point in the UCS; false when the user gave up: Esc, Enter, an error, or a
// reference point or line given up.
bool getAnnotationPoint(const wchar_t* prompt, const AcGePoint3d* base, AcGePoint3d& point);
