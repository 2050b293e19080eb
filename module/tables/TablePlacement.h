// Placing a drawn table: it is drawn at a base point, dragged by the user from there
// ("\n指定插入点:") and drawn again where the drag ended.
#pragma once
#include "ArxBase/CArxDrawTable.h"

// Draws the table (all set but its base point) at baseWcs and drags it from there. A drag that
// ends normally draws it again at the picked point, which becomes baseWcs and the settings'
// drag base point (UCS), and gives true. Any other end takes the table away again and leaves
// baseWcs and the drag base point as they were: false.
bool placeTable(CArxDrawTable& table, AcGePoint3d& baseWcs);
