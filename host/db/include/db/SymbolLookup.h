// Finding (and, for file reading, making) symbol table records by name.
#pragma once
#include <string>
#include <string_view>
#include "db/AcDbDatabase.h"

namespace zk::db {
// The record of that name in the table of the slot; null id when missing unless create is set,
// in which case a record with default properties is added.
AcDbObjectId recordByName(AcDbDatabase* db, AcDbDatabase::TableSlot slot, std::wstring_view name,
                          bool create);
// The same for a name as files spell it (UTF-8); names seen before are found without
// converting them again while the symbol tables stay as they are.
AcDbObjectId recordByName(AcDbDatabase* db, AcDbDatabase::TableSlot slot, std::string_view utf8, bool create);
// The name of a symbol table record, empty for a null or missing id.
std::wstring recordName(AcDbObjectId id);
// Its UTF-8 form, as files spell it; valid until the next call on the same thread.
const std::string& recordNameUtf8(AcDbObjectId id);
}  // namespace zk::db
