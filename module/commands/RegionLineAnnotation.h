// Region-line annotation: choosing the region lines and labelling their vertices.
#pragma once
#include "db/AcDbObjectId.h"

// Asks how to choose (section, window, all, or the settings first) and gives the chosen
// region lines; 1 when at least one was chosen, else 0 (with a message unless cancelled).
int selectRegionLines(AcDbObjectIdArray& ids);
// Labels every distinct vertex of the region line at the settings' angle and distance.
void labelRegionLine(AcDbObjectId id);
