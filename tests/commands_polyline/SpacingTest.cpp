// Equal spacing never runs on without end: a spacing of zero or less (or no number) labels
// nothing and says why.
#include <gtest/gtest.h>

#include <cmath>

#include "db/AcDbBlockTable.h"
#include "db/entities/AcDbPolyline.h"
#include "module/commands/PolylineAnnotation.h"
#include "module/frame/AnnotationSettings.h"
#include "module_entities_coordinate/CoordinateFixture.h"

namespace {

// Labels a straight polyline 120 long at several spacings and judges the outcome by counting the
// entities in model space, where the polyline itself is the first.
class Spacing : public CoordinateTest {
protected:
    AcDbObjectId addPolyline() {
        auto* pl = new AcDbPolyline(2);
        pl->addVertexAt(0, AcGePoint2d(0, 0));
        pl->addVertexAt(1, AcGePoint2d(120, 0));
        return append(pl);
    }
    int modelSpaceCount() {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, m_db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        const int n = static_cast<int>(ms->entityIds().size());
        ms->close();
        return n;
    }
};

TEST_F(Spacing, ZeroNegativeOrNoNumberLabelsNothing) {
    const AcDbObjectId id = addPolyline();
    // Every ordered comparison with NaN is false, so a check written as interval <= 0 would let it
    // through.
    for (double interval : {0.0, -50.0, std::nan("")}) {
        annotationSettings().plineInterval = interval;
        labelPolyline(id);
        EXPECT_EQ(modelSpaceCount(), 1) << interval;
    }
    EXPECT_TRUE(transcriptHas(L"标注间距必须大于0!"));
    annotationSettings().plineInterval = 50.0;
    labelPolyline(id);
    // A valid spacing of 50 on the same polyline adds three entities to the one already there,
    // which shows that the refusals left it usable.
    EXPECT_EQ(modelSpaceCount(), 4);
}

}  // namespace
