// The four point annotation commands: XY and AB values, two texts or a side note.
#include "module/commands/PointAnnotation.h"
#include "module/frame/CommandTable.h"

void xyDim() { annotatePoint(kXyAnnotation); }
void abDim() { annotatePoint(kAbAnnotation); }
void bxyDim() { annotatePoint(kXySideNote); }
void babDim() { annotatePoint(kAbSideNote); }
