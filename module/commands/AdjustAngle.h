// ADJUSTANGLE: the text lines of the selected annotations turned about their knee points to one
// direction, given by a point or by a reference line or polyline segment.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

// Turns the text line about the knee point to the angle (radians, in the WCS XY plane),
// keeping its length; the end point's z becomes 0. Nothing happens when the annotation cannot
// be opened for write.
void setTextLineAngle(AcDbObjectId id, double angle);

// The direction of a reference segment given in UCS points, read from its left end (the
// module's fold at 3.1415926): from 0 up to about pi.
double referenceDirection(AcGePoint3d from, AcGePoint3d to);
