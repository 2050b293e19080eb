// Commands whose features are not built yet: they are registered, print their prompt and end.
#include "module/frame/CommandTable.h"

void coordDim() {}
void uniteDim() {}
void dispartDim() {}
void shiftDim() {}
void showMark() {}
void hideMark() {}
void moveDim() {}
void editDim() {}
void permuteDim() {}
void coordParaSet() {}
void adjustAngle() {}
void drawCoordTable() {}
void redLCoordTable() {}
void dimPLineCoord() {}
void dimRegionLCoord() {}
void frameSelectSaveAs() {}
