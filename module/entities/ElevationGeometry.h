// Where the text of an elevation mark goes: its base point and reading direction, worked out
// from the mark's text line, so that drawing and explosion place it alike.
#pragma once
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

struct ElevationTextPlace {
    AcGePoint3d position;    // base point at the text's left end, at z 0
    AcGeVector3d direction;  // reading direction; the zero vector for a line of zero length
};

// The text runs from the left end of the line with its base line a sixth of the text height
// above it; a line that points straight down (or has no length) takes the text on the right
// of its direction, hanging that far below the line.
ElevationTextPlace placeElevationText(const AcGePoint3d& lineStart, const AcGePoint3d& lineEnd,
                                      double textHeight);
