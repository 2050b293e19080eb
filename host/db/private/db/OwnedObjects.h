// Erasing what an owner holds together with the owner (block entities, hard-owned entries).
#pragma once
#include <vector>
#include "db/AcDbObjectId.h"
#include "base/AcadStatus.h"

namespace zk::db {
// Erases (or unerases) the objects of the list that the owner owns, through the open
// protocol: all of them, or none when one of them cannot be opened for write.
Acad::ErrorStatus eraseOwnedObjects(const std::vector<AcDbObjectId>& ids, AcDbObjectId owner, bool erasing);
}  // namespace zk::db
