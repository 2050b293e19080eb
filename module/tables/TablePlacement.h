// The insertion drag of a drawn table: its entities follow the cursor from the table's base
// point until the user clicks the insertion point.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

// Drags the entities from base (WCS) with "\n指定插入点:"; the settings' dragBasePoint holds the
// base (UCS) during the drag. A normal end gives true, base the picked point (WCS) and
// dragBasePoint that point (UCS). Otherwise false, with base and dragBasePoint as they were.
bool dragTableIntoPlace(const AcDbObjectIdArray& ids, AcGePoint3d& base);
// Deletes the entities (a drawn table that is to be drawn again or given up).
void deleteTableEntities(const AcDbObjectIdArray& ids);
