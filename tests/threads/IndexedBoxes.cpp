/*
 * One query over the whole drawing yields the ids, then each slot's stored box is held against
 * extents asked of the entity again.
 */
#include "IndexedBoxes.h"

#include <gtest/gtest.h>

#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/DbStub.h"

namespace zk::test {

void expectIndexedBoxesAreTheEntitiesOwn(AcDbDatabase& db, int count) {
    AcDbObjectIdArray all;
    db.entitiesInBox({-1e9, -1e9, 1e9, 1e9}, false, all);
    ASSERT_EQ(all.length(), count);
    for (const AcDbObjectId& id : all) {
        const zk::db::Stub* s = id.stub();
        AcDbExtents ext;
        ASSERT_EQ(AcDbEntity::cast(s->obj)->getGeomExtents(ext), Acad::eOk);
        // The comparison is exact, without a tolerance, and a failure prints the handle of the
        // entity concerned.
        ASSERT_EQ(s->box.minX, ext.minPoint().x) << s->handle;
        ASSERT_EQ(s->box.minY, ext.minPoint().y) << s->handle;
        ASSERT_EQ(s->box.maxX, ext.maxPoint().x) << s->handle;
        ASSERT_EQ(s->box.maxY, ext.maxPoint().y) << s->handle;
    }
}

}  // namespace zk::test
