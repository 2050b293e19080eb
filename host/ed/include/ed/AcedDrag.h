// Dragging a selection set: the host shows the set transformed by the matrix that the
// caller's function makes for each cursor position, and gives back the point where the
// cursor was clicked. In a script the next point line is where the cursor moves and clicks:
// the function is called once for it and the preview shows the set transformed; the entities
// themselves are not changed (the caller transforms them).
#pragma once
#include "db/AdsCodes.h"

typedef ads_real ads_matrix[4][4];

// cursor: 0 normal crosshairs, 1 no cursor, 2 the pick box. scnf returns RTNORM when it set
// the matrix, RTNONE for no change, RTCAN to end the drag. Returns RTNORM with the point (UCS),
// RTNONE on an empty line, RTCAN on "^C", RTKWORD with acedInitGet keywords, RTERROR for an
// unknown set.
int acedDragGen(const ads_name ss, const ACHAR* pmt, int cursor, int (*scnf)(ads_point pt, ads_matrix mt),
                ads_point p);
