/*
 * Checks the matrix that the drag callback makes from the cursor and the base point in the
 * annotation settings. Both points are in the current UCS, while the resulting translation is in
 * world coordinates.
 */
#include <gtest/gtest.h>

#include "ed/AcedUcs.h"
#include "ge/AcGeMatrix3d.h"
#include "module/frame/DragTranslation.h"
#include "module_frame/ModuleTestSupport.h"

namespace {

class DragTranslation : public zk::test::ModuleTest {
protected:
    void TearDown() override {
        // The current UCS is session state, so a turned one would carry over into later tests.
        acedSetCurrentUCS(AcGeMatrix3d());
        ModuleTest::TearDown();
    }
    // The matrix the callback makes for the cursor.
    AcGeMatrix3d dragTo(AcGePoint3d cursor) {
        ads_matrix m;
        // Filled with a value no result holds, so an entry the callback leaves unset shows up in
        // the comparison.
        for (auto& row : m)
            for (double& v : row) v = 99.0;
        EXPECT_EQ(dragTranslationCallback(asDblArray(cursor), m), RTNORM);
        AcGeMatrix3d mat;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) mat.entry[r][c] = m[r][c];
        return mat;
    }
};

TEST_F(DragTranslation, MovesByTheCursorsOffsetFromTheBasePoint) {
    annotationSettings().dragBasePoint = AcGePoint3d(1, 2, 0);
    const AcGeMatrix3d m = dragTo(AcGePoint3d(4, 6, 1));
    EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(3, 4, 1))));
}

TEST_F(DragTranslation, OffsetIsTakenToTheWorld) {
    // A UCS turned by a quarter turn and moved: its x axis is the world's y axis.
    ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d().setCoordSystem(
                  AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis)),
              Acad::eOk);
    annotationSettings().dragBasePoint = AcGePoint3d(5, 5, 0);
    const AcGeMatrix3d m = dragTo(AcGePoint3d(7, 5, 0));
    // The offset is (2, 0, 0) in the UCS, whose x axis is the world's y axis, hence (0, 2, 0). The
    // UCS origin at x 10 drops out because an offset is a difference of two points.
    EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(0, 2, 0))));
}

}  // namespace
