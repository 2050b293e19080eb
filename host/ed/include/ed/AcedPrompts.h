// Prompts of the command line: points, corners, distances, angles, numbers, strings and
// keywords, with the input controls of acedInitGet.
//
// Input forms: "x,y" or "x,y,z" in the current UCS; "@dx,dy[,dz]" relative to LASTPOINT ("@"
// alone is LASTPOINT); "dist<angle" and "@dist<angle" (degrees) polar; "*x,y[,z]" in the WCS.
// An empty line is RTNONE (refused with RSG_NONULL: a message and the prompt again), "^C" is
// RTCAN, the end of the input is RTCAN. A keyword of the acedInitGet list gives RTKWORD and
// acedGetInput gives it in full; with RSG_OTHER any other text gives RTKWORD too. Anything
// else prints a short message and asks again. Points come back in the UCS.
#pragma once
#include <cstddef>
#include <string>
#include "base/Adesk.h"
#include "db/AdsCodes.h"

// acedInitGet input controls.
#define RSG_NONULL 0x0001      // no empty input
#define RSG_NOZERO 0x0002      // no zero
#define RSG_NONEG 0x0004       // no negative value
#define RSG_NOLIM 0x0008       // no drawing-limits check
#define RSG_GETZ 0x0010        // ask for the z of points
#define RSG_DASH 0x0020        // dashed rubber band and box
#define RSG_2D 0x0040          // distances in the XY plane
#define RSG_OTHER 0x0080       // any text is accepted (as RTKWORD)
#define RSG_DDISTFIRST 0x0100  // a number first means direct distance
#define RSG_TRACKUCS 0x0200
#define RSG_NOORTHOZ 0x0400
#define RSG_NOOSNAP 0x0800
#define RSG_NODDIST 0x1000     // no direct distance entry

// Sets the input controls and keywords of the next prompt only. Keywords are separated by
// spaces; the capitals of a keyword are its shortest abbreviation; case does not matter. A "_"
// word divides local keywords from their global names, given in the same order.
int acedInitGet(int val, const ACHAR* kwl = nullptr);

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result);
// A corner of a rectangle whose other corner is pt (which must be given).
int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result);
// cronly 0: a blank ends the answer (the platform takes it as Enter; the rest of the line is
// the next input); else the whole line. bufLen counts the terminating 0; a longer answer is
// cut and RTINPUTTRUNCATED returned.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen = 133);

namespace zk::ed {
// acedGetString without a buffer: the answer whatever its length (RTNORM), or RTCAN.
int getString(int cronly, const ACHAR* prompt, std::wstring& result);
}  // namespace zk::ed

// The keyword (in full, its global name) or other text of the last prompt that gave RTKWORD.
int acedGetInput(ACHAR* str, size_t len = 133);
// A 16-bit integer.
int acedGetInt(const ACHAR* prompt, int* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
// A number, or a point whose distance from pt is taken (without pt: two points).
int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result);
// Degrees typed, radians in [0, 2pi) returned; or a point whose direction from pt is taken.
int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result);
int acedGetOrient(const ads_point pt, const ACHAR* prompt, ads_real* result);
// A keyword of the acedInitGet list, returned in full with RTNORM.
int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen = 133);
