// What a drawing reader does to the objects it makes that a command may not: bind an object
// read from a file to its slot, set the owner the file gives it, drop one the file repeats.
#pragma once
#include "db/AcDbObjectId.h"

class AcDbObject;

namespace zk::db {

// Binds an object read from a file to the slot of id (a slot without an object); the object
// is closed.
void attachRead(AcDbObject* obj, AcDbObjectId id);

// Sets the owner of an object read from a file.
void setOwner(AcDbObject* obj, AcDbObjectId owner);

// Marks an object read from a file erased, without undo or notifications: for a second table
// of a kind, whose records join the first.
void dropRead(AcDbObject* obj);

}  // namespace zk::db
