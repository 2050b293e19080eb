// The transformation function of the module's acedDragGen drags: it moves the dragged entities
// by the cursor's offset from dragBasePoint of the annotation settings.
#pragma once
#include "ed/AcedDrag.h"

// cursor is a UCS point; the matrix becomes a translation by (cursor - dragBasePoint), both
// taken to the WCS. Returns RTNORM.
int dragTranslationCallback(ads_point cursor, ads_matrix matrix);
