// The style the annotation entities draw their texts with.
#pragma once
#include "gi/AcGiTextStyle.h"

// The style itself when it has a fixed height; otherwise (height 0, the usual value) a copy
// of it at the entity's own text height, so that the text is not drawn at height 0.
AcGiTextStyle drawnTextStyle(const AcGiTextStyle& style, double textHeight);
