// Finding (and, for file reading, making) symbol table records by name.
#pragma once
#include <string_view>
#include "db/AcDbDatabase.h"

namespace zk::db {
// The record of that name in the table of the slot; null id when missing unless create is set,
// in which case a record with default properties is added.
AcDbObjectId recordByName(AcDbDatabase* db, AcDbDatabase::TableSlot slot, std::wstring_view name,
                          bool create);
// The name of a symbol table record, empty for a null or missing id.
std::wstring recordName(AcDbObjectId id);
}  // namespace zk::db
