/*
 * Erases or restores a list of objects in two passes. All are opened before the first is changed,
 * so a failed open leaves every one as it was.
 */
#include "db/OwnedObjects.h"
#include "db/AcDbObject.h"
#include "db/DbStub.h"

namespace zk::db {

Acad::ErrorStatus eraseOwnedObjects(const std::vector<AcDbObjectId>& ids, AcDbObjectId owner, bool erasing) {
    std::vector<AcDbObject*> opened;
    auto closeAll = [&opened] {
        for (AcDbObject* o : opened) o->close();
    };
    for (const AcDbObjectId& id : ids) {
        const Stub* s = id.stub();
        // Skips objects already in the wanted state and those that belong to another owner.
        if (s == nullptr || s->obj == nullptr || s->erased == erasing || s->obj->ownerId() != owner) continue;
        AcDbObject* obj = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite, true);
        if (es != Acad::eOk) {
            closeAll();
            return es;
        }
        opened.push_back(obj);
    }
    Acad::ErrorStatus result = Acad::eOk;
    for (AcDbObject* o : opened) {
        Acad::ErrorStatus es = o->erase(erasing);
        // The first error is reported, but the remaining objects are still processed.
        if (es != Acad::eOk && result == Acad::eOk) result = es;
    }
    closeAll();
    return result;
}

}  // namespace zk::db
