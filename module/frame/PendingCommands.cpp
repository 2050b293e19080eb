// Commands whose features are not built yet: they are registered, print their prompt and end.
#include "module/frame/CommandTable.h"

void redLCoordTable() {}
void dimPLineCoord() {}
void dimRegionLCoord() {}
