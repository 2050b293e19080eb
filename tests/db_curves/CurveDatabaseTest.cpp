// Curves in a drawing: undo of a transformation, the spatial index, write-block and the
// layer in DXF.
#include <gtest/gtest.h>
#include "CurveFixtures.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db_core/MemoryDxfFiler.h"

namespace {

// Puts curves into model space and compares them by the text that describe gives, so a state can
// be kept after the object itself has changed.
class CurvesInDrawing : public testing::Test {
protected:
    AcDbDatabase db;

    AcDbObjectId add(std::unique_ptr<AcDbCurve> c) {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        // The database takes ownership on append, so the unique_ptr must let go; the raw pointer
        // is then used only to close the curve.
        AcDbCurve* raw = c.release();
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, raw), Acad::eOk);
        raw->close();
        ms->close();
        return id;
    }
    std::string describeId(AcDbObjectId id) {
        AcDbCurve* c = nullptr;
        EXPECT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
        const std::string s = describe(*c);
        c->close();
        return s;
    }
};

TEST_F(CurvesInDrawing, UndoPutsBackATransformedCurve) {
    for (const auto& kind : everyCurveKind()) {
        const AcDbObjectId id = add(kind.make());
        const std::string before = describeId(id);
        // The curve is added before the group opens, so undo takes back the rotation and leaves
        // the curve in place.
        db.undoManager().beginGroup(L"ROTATE");
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(e->transformBy(AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis, AcGePoint3d(2, 3, 0))), Acad::eOk);
        e->close();
        db.undoManager().endGroup();
        // Without this check a rotation that changed nothing would let the undo check pass for no
        // reason.
        ASSERT_NE(describeId(id), before) << kind.name;
        ASSERT_TRUE(db.undoManager().undoLast()) << kind.name;
        EXPECT_EQ(describeId(id), before) << kind.name;
    }
}

TEST_F(CurvesInDrawing, SpatialIndexUsesExactExtents) {
    // The arc bulges up to y = 5 over its chord at y = 0: a window near the top finds it.
    add(std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 5.0, 0.0, M_PI));
    AcDbObjectIdArray hits;
    db.entitiesInBox({-0.5, 4.9, 0.5, 5.1}, false, hits);
    EXPECT_EQ(hits.length(), 1);
    // Drops the first hit so that the second count stands alone.
    hits.setLogicalLength(0);
    // This window lies inside the full circle's box, which reaches down to y = -5, but below the
    // half arc's box, which starts at y = 0.
    db.entitiesInBox({-0.5, -1.5, 0.5, -0.5}, false, hits);
    EXPECT_EQ(hits.length(), 0);
}

TEST_F(CurvesInDrawing, WriteBlockCopiesEveryField) {
    AcDbObjectIdArray ids;
    std::vector<std::string> want;
    for (const auto& kind : everyCurveKind()) {
        ids.append(add(kind.make()));
        want.push_back(describeId(ids.last()));
    }
    AcDbDatabase* out = nullptr;
    ASSERT_EQ(db.wblock(out, ids, AcGePoint3d::kOrigin), Acad::eOk);
    // The caller owns the new database; holding it here frees it even when a later ASSERT leaves
    // the test early.
    std::unique_ptr<AcDbDatabase> owned(out);
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, out->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<std::string> got;
    for (const auto& id : ms->entityIds()) {
        AcDbCurve* c = nullptr;
        ASSERT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
        got.push_back(describe(*c));
        c->close();
    }
    ms->close();
    // Compares order as well as fields: the copies must stand in model space in the order of ids.
    EXPECT_EQ(got, want);
}

TEST_F(CurvesInDrawing, DxfCarriesTheLayer) {
    const AcDbObjectId id = add(std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
    auto groups = dxfGroupsOf(e);
    e->close();
    // Group code 8 is the layer name. Replacing it proves that the name read back comes from the
    // groups, and that narrow text turns into the right wide string.
    for (auto& g : groups)
        if (g.code == 8) g.text = "边界";
    AcDbLine read;
    ASSERT_EQ(readDxfGroups(&read, &db, groups), Acad::eOk);
    EXPECT_EQ(read.layerName(), L"边界");
    EXPECT_TRUE(read.endPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
}

}  // namespace
