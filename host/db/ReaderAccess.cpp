/*
 * Passes attaching and ownership on to ObjectAccess; dropping an object marks its stub erased and
 * deletes nothing here.
 */
#include "db/ReaderAccess.h"

#include "db/ObjectAccess.h"

namespace zk::db {

void attachRead(AcDbObject* obj, AcDbObjectId id) { ObjectAccess::attachRead(obj, id.stub()); }

void setOwner(AcDbObject* obj, AcDbObjectId owner) { ObjectAccess::setOwner(obj, owner); }

void dropRead(AcDbObject* obj) { ObjectAccess::stub(obj)->erased = true; }

}  // namespace zk::db
