// Whether an object can be written: a value that is not a finite number cannot.
#pragma once

class AcDbDatabase;
class AcDbObject;

namespace zk::db {
// True when every number the object writes to a drawing file is finite; db is the drawing it
// is written in (its own when null: a copy not yet added is checked against its original's).
bool hasFiniteValues(const AcDbObject* obj, const AcDbDatabase* db = nullptr);
}  // namespace zk::db
