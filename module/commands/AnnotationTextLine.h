// The text line of an annotation: the segment from its knee point to its end point, measured
// in the XY plane.
#pragma once
#include "ge/AcGePoint3d.h"
#include "module/commands/AnnotationEdit.h"

double textLineLength(const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint);

// Gives the text line the length, keeping its direction: endPoint moves along the line in x
// and y, its z stays. A line of zero length keeps zero length.
void fitTextLine(const AcGePoint3d& kneePoint, AcGePoint3d& endPoint, double length);

// The length of a line whose text changed from oldChars to newChars characters, scaled with
// it; a line for an empty text keeps its length.
double scaledLength(double length, int newChars, int oldChars);

// After the texts changed from those of before: the text line scaled with the longer text,
// its length now to its length before, so that the line keeps fitting what it carries.
void fitTextLineToTexts(AnnotationFields& fields, const AnnotationFields& before);
