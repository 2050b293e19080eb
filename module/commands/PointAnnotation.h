// One run of a point annotation command: the annotated point and the knee are picked, the
// texts formatted, the text line's direction dragged, and the annotation added on its layer.
#pragma once
#include "module/commands/PointAnnotationTexts.h"

// Annotates one point. Giving up at either point prompt ends the run without any change; so
// does a point whose values cannot be written as text (with a message).
void annotatePoint(const PointAnnotationKind& kind);
