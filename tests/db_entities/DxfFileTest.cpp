// The entities through the DXF file reader and writer: a drawing of every kind saved and read
// back, and an R12 file of polylines with vertices and a block reference with attributes.
#include <gtest/gtest.h>
#include "TestFiles.h"
#include <filesystem>
#include <fstream>
#include "EntityFixtures.h"
#include "base/Utf.h"
#include "db/AcDb2dPolyline.h"
#include "db/AcDb3dPolyline.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbLine.h"
#include "db/HostClasses.h"
#include "db/SymbolLookup.h"
#include "dxf/DxfFormat.h"

namespace {

class DxfFiles : public testing::Test {
protected:
    zk::test::TempDir tmp{"entities"};
    // dir is initialised from tmp, so tmp has to be declared first. It also keeps the directory in
    // place for as long as the test runs.
    const std::filesystem::path dir = tmp.path;
    // The classes and the DXF format are registered before a test saves or reads its first
    // drawing.
    void SetUp() override {
        zk::db::registerHostClasses();
        zk::dxf::registerDxfFormat();
    }

    // Returns the ids in the order the model space record holds them. The tests rely on that order
    // to pair entities by index.
    std::vector<AcDbObjectId> modelSpace(AcDbDatabase& db) {
        auto* ms = AcDbBlockTableRecord::cast(db.modelSpaceId().stub()->obj);
        return ms->entityIds();
    }
};

TEST_F(DxfFiles, EveryKindSavedAndReadBackKeepsItsGroupsAndSubEntities) {
    AcDbDatabase db;
    // The sample block reference comes with a null block id. It needs a real, named block in this
    // database before it can be written to a file.
    const AcDbObjectId block = zk::db::recordByName(&db, AcDbDatabase::kBlock, L"B", true);
    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, block, AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    rec->appendAcDbEntity(line);
    line->close();
    rec->close();
    for (const auto& kind : everyEntityKind()) {
        auto e = kind.make();
        // The sample vertices stand alone, so they are dropped here. Vertices are still covered
        // through the polylines that own them.
        if (AcDbVertex::cast(e.get())) continue;  // vertices live in polylines
        if (auto* r = AcDbBlockReference::cast(e.get())) r->setBlockTableRecord(block);
        e->setLayer(db.layerZero());
        // Releasing the pointer passes the entity to the database, which deletes it from now on.
        addToModelSpace(db, e.release());
    }
    const auto path = dir / "every-kind.dxf";
    ASSERT_EQ(db.saveAs(zk::utf8ToWide(path.string()).c_str()), Acad::eOk) << db.lastFileError();

    // The argument false leaves out the default contents of a new drawing, since the file is to
    // supply them.
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDxfFile(zk::utf8ToWide(path.string()).c_str()), Acad::eOk) << read.lastFileError();
    const auto before = modelSpace(db), after = modelSpace(read);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // Entities are paired by position, so this also checks that the file keeps the order in
        // which they were added.
        const auto* a = AcDbEntity::cast(before[i].stub()->obj);
        const auto* b = AcDbEntity::cast(after[i].stub()->obj);
        ASSERT_EQ(b->isA(), a->isA()) << i;
        // The failures inside expectSameGroups name a group by its index, and the trace adds the
        // class it belongs to.
        SCOPED_TRACE(zk::wideToUtf8(a->isA()->name()));
        expectSameGroups(deepGroups(b), deepGroups(a));
        // Entities with sub-entities must have got their closing SEQEND record back as well. For
        // the other kinds the cast gives null and the check is skipped.
        if (const auto* c = dynamic_cast<const zk::db::ComplexEntity*>(b)) {
            EXPECT_FALSE(c->seqEndId().isNull());
        }
    }
}

TEST_F(DxfFiles, R12PolylinesAndAttributesReadAsTheirKinds) {
    // A curve-fitted 2D polyline, a 3D polyline and a block reference with an attribute.
    const char* r12 =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n"
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nTAG\n70\n2\n10\n0\n20\n0\n30\n0\n"
        "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n2.5\n70\n3\n"
        "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n42\n0.2\n70\n0\n"
        "0\nVERTEX\n8\n0\n10\n5\n20\n1\n30\n0\n42\n-0.1\n70\n1\n"
        "0\nVERTEX\n8\n0\n10\n10\n20\n0\n30\n0\n70\n0\n"
        "0\nSEQEND\n8\n0\n"
        "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n8\n"
        "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n70\n32\n"
        "0\nVERTEX\n8\n0\n10\n1\n20\n2\n30\n3\n70\n32\n"
        "0\nSEQEND\n8\n0\n"
        "0\nINSERT\n8\n0\n66\n1\n2\nTAG\n10\n5\n20\n5\n30\n0\n"
        "0\nATTRIB\n8\n0\n10\n5\n20\n5\n30\n0\n40\n1\n1\nJ1\n2\nNO\n70\n0\n"
        "0\nSEQEND\n8\n0\n"
        "0\nENDSEC\n0\nEOF\n";
    const auto path = dir / "r12.dxf";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the reader opens it.
    std::ofstream(path) << r12;
    AcDbDatabase db(false);
    ASSERT_EQ(db.readDxfFile(zk::utf8ToWide(path.string()).c_str()), Acad::eOk) << db.lastFileError();
    const auto ids = modelSpace(db);
    // The LINE in the file sits in block TAG, so it does not count here, and neither do the VERTEX
    // and ATTRIB records, which belong to the entity before them.
    ASSERT_EQ(ids.size(), 3u);

    const auto* pl = AcDb2dPolyline::cast(ids[0].stub()->obj);
    ASSERT_NE(pl, nullptr);
    // Flag 70 is 3 in the file: 1 for closed plus 2 for curve fitted. The elevation comes from the
    // POLYLINE's own group 30.
    EXPECT_EQ(pl->polyType(), AcDb::k2dFitCurvePoly);
    EXPECT_TRUE(pl->isClosed());
    EXPECT_DOUBLE_EQ(pl->elevation(), 2.5);
    ASSERT_EQ(pl->subentityIds().size(), 3u);
    // The middle vertex carries flag 1, which marks a point added by curve fitting.
    const auto* fit = AcDb2dVertex::cast(pl->subentityIds()[1].stub()->obj);
    EXPECT_EQ(fit->vertexType(), AcDb::k2dCurveFitVertex);
    EXPECT_DOUBLE_EQ(fit->bulge(), -0.1);
    AcGePoint3dArray grips;
    AcDbIntArray modes, gids;
    pl->getGripPoints(grips, modes, gids);
    // Three vertices are stored, but one was made by the fit, which leaves the two that a user
    // placed.
    EXPECT_EQ(grips.length(), 2) << "the fit vertex is no grip";

    // Flag 8 on the same POLYLINE record makes it a 3D polyline, so the reader has to choose the
    // class from the flags and not from the record name.
    const auto* pl3 = AcDb3dPolyline::cast(ids[1].stub()->obj);
    ASSERT_NE(pl3, nullptr);
    ASSERT_EQ(pl3->subentityIds().size(), 2u);
    AcGePoint3d end;
    // The polyline is open, so its end is its last vertex.
    pl3->getEndPoint(end);
    EXPECT_TRUE(end.isEqualTo(AcGePoint3d(1, 2, 3)));

    const auto* ref = AcDbBlockReference::cast(ids[2].stub()->obj);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(zk::db::recordName(ref->blockTableRecord()), L"TAG");
    ASSERT_EQ(ref->subentityIds().size(), 1u);
    const auto* attr = AcDbAttribute::cast(ref->subentityIds()[0].stub()->obj);
    ASSERT_NE(attr, nullptr);
    EXPECT_STREQ(attr->tagConst(), L"NO");
    EXPECT_STREQ(attr->textStringConst(), L"J1");
    // This SEQEND follows the ATTRIB and closes the reference, not a polyline.
    EXPECT_FALSE(ref->seqEndId().isNull());
}

}  // namespace
