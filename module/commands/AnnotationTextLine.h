// The text line of an annotation: the segment from its knee point to its end point, measured
// in the XY plane.
#pragma once
#include "ge/AcGePoint3d.h"

double textLineLength(const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint);

// Gives the text line the length, keeping its direction: endPoint moves along the line in x
// and y, its z stays. A line of zero length keeps zero length.
void fitTextLine(const AcGePoint3d& kneePoint, AcGePoint3d& endPoint, double length);

// The length of a line whose text changed from oldChars to newChars characters, scaled with
// it; a line for an empty text keeps its length.
double scaledLength(double length, int newChars, int oldChars);
