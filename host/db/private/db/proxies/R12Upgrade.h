// Entities of R12 files carry no subclass markers. Written in a newer version they get the
// markers, and their groups the order, that an upgrade to R2000 gives them.
#pragma once
#include <string_view>
#include <vector>
#include "db/AcDbObject.h"

class AcDbDxfFiler;

namespace zk::db {

// Writes the owner, the common entity groups after "AcDbEntity" and the groups of the
// entity type after its markers. Types without known markers keep their groups as they are.
void writeUpgradedR12Entity(AcDbDxfFiler* filer, std::string_view dxfName, const std::vector<KeptGroup>& groups,
                            AcDbObjectId owner);

}  // namespace zk::db
