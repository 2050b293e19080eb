/*
 * Builds polylines for the tests and lists what model space holds. Both work on the fixture's
 * database and hand back ids, so no entity stays open for the caller.
 */
#include "SupportFixture.h"
#include "db/AcDbBlockTable.h"
#include "db/entities/AcDbPolyline.h"

AcDbObjectId SupportTest::addPolyline(const std::vector<AcGePoint2d>& pts, bool closed,
                                      const std::vector<double>& bulges) {
    auto* pl = new AcDbPolyline();
    // Missing bulges count as 0.0, a straight segment, so the list may be shorter than the points.
    for (size_t i = 0; i < pts.size(); ++i)
        pl->addVertexAt(static_cast<unsigned>(i), pts[i], i < bulges.size() ? bulges[i] : 0.0);
    pl->setClosed(closed);
    return append(pl);
}

std::vector<AcDbObjectId> SupportTest::modelSpace() const {
    std::vector<AcDbObjectId> ids;
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, m_db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        it->getEntityId(id);
        ids.push_back(id);
    }
    // newIterator() hands the iterator to the caller, who must delete it.
    delete it;
    ms->close();
    return ids;
}
