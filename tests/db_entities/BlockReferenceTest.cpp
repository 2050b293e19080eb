// Block references: the block's entities drawn and exploded through the block
// transformation, by-block properties, arrays, nesting, attributes.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "EntityFixtures.h"
#include "RecordingDraw.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbCircle.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbLine.h"
#include "db/AcDbText.h"
#include "db/SymbolLookup.h"
#include "ge/AcGePlane.h"

namespace {

// gtest builds a new fixture for each test, so changes to the block in one test, such as the
// reference to itself, do not reach the next. References made by reference() are locals of the
// test and go before db does.
class BlockReferences : public testing::Test {
protected:
    AcDbDatabase db;
    AcDbObjectId block, layer;

    void SetUp() override {
        layer = zk::db::recordByName(&db, AcDbDatabase::kLayer, L"标注", true);
        // Block "B", base point (1, 1): a by-block line on layer 0 and a red circle.
        block = zk::db::recordByName(&db, AcDbDatabase::kBlock, L"B", true);
        AcDbBlockTableRecord* rec = nullptr;
        EXPECT_EQ(acdbOpenObject(rec, block, AcDb::kForWrite), Acad::eOk);
        rec->setOrigin(AcGePoint3d(1, 1, 0));
        auto* line = new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(3, 1, 0));
        line->setLayer(db.layerZero());
        // By-block colour and layer 0 are the two properties that the reference must supply when
        // drawing. The circle's own colour 1 is the counterpart that has to survive.
        line->setColorIndex(kAcColorByBlock);
        auto* circle = new AcDbCircle(AcGePoint3d(2, 2, 0), AcGeVector3d::kZAxis, 1.0);
        circle->setLayer(db.layerZero());
        circle->setColorIndex(1);
        // Appending hands the entity to the block but leaves it open, so each one is closed after
        // it, and the record last. The order of appending is also the order in which explode
        // returns the parts.
        rec->appendAcDbEntity(line);
        line->close();
        rec->appendAcDbEntity(circle);
        circle->close();
        rec->close();
    }

    // At (10, 5), scale 2, turned a quarter: block point p goes to (10, 5) + R90 (2 (p - (1, 1))).
    std::unique_ptr<AcDbBlockReference> reference() {
        // For example the circle's centre (2, 2) is (1, 1) from the base point, (2, 2) after
        // scaling, (-2, 2) after the turn, and ends at (8, 7). The line's end (3, 1) goes through
        // (2, 0), (4, 0) and (0, 4) to (10, 9).
        auto r = std::make_unique<AcDbBlockReference>(AcGePoint3d(10, 5, 0), block);
        r->setScaleFactors(AcGeScale3d(2));
        r->setRotation(M_PI / 2);
        return r;
    }
};

// The failure message prints the first argument, so pass the computed point first and the expected
// one second.
void expectNear(const AcGePoint3d& a, const AcGePoint3d& b) { EXPECT_LT(a.distanceTo(b), 1e-9) << a.x << "," << a.y; }

TEST_F(BlockReferences, DrawsTheBlockTransformedWithByBlockPropertiesResolved) {
    auto r = reference();
    RecordingDraw draw;
    // The traits must be set before worldDraw, since by-block values are resolved from what the
    // draw object holds at that moment. The colour 5 differs from the circle's 1, so the two
    // cannot be mixed up.
    draw.currentColor = 5;  // what the host set for the reference
    draw.currentLayer = layer;
    r->worldDraw(&draw);
    const auto lines = draw.ofKind(DrawnItem::kPolyline);
    const auto circles = draw.ofKind(DrawnItem::kCircle);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(circles.size(), 1u);
    // The line starts at the block's base point, which lands on the reference's position whatever
    // the scale and rotation.
    expectNear(lines[0]->points.front(), AcGePoint3d(10, 5, 0));
    expectNear(lines[0]->points.back(), AcGePoint3d(10, 9, 0));
    EXPECT_EQ(lines[0]->color, 5) << "by block takes the reference's colour";
    EXPECT_EQ(lines[0]->layer, layer) << "layer 0 takes the reference's layer";
    expectNear(circles[0]->points[0], AcGePoint3d(8, 7, 0));
    EXPECT_NEAR(circles[0]->radius, 2.0, 1e-12);
    EXPECT_EQ(circles[0]->color, 1);
    EXPECT_EQ(draw.currentColor, 5) << "the reference's traits are put back";

    AcDbExtents ext;
    ASSERT_EQ(r->getGeomExtents(ext), Acad::eOk);
    // The circle alone spans the box: centre (8, 7) with radius 2 gives 6 to 10 and 5 to 9. The
    // line from (10, 5) to (10, 9) lies on its right edge.
    expectNear(ext.minPoint(), AcGePoint3d(6, 5, 0));
    expectNear(ext.maxPoint(), AcGePoint3d(10, 9, 0));
}

TEST_F(BlockReferences, ExplodesIntoTransformedCopiesOutsideTheDrawing) {
    auto r = reference();
    AcDbVoidPtrArray parts;
    ASSERT_EQ(r->explode(parts), Acad::eOk);
    ASSERT_EQ(parts.length(), 2);
    // explode leaves bare pointers to new entities that no drawing owns, so the test takes them
    // over at once to have them deleted.
    std::unique_ptr<AcDbLine> line(AcDbLine::cast(static_cast<AcDbEntity*>(parts[0])));
    std::unique_ptr<AcDbCircle> circle(AcDbCircle::cast(static_cast<AcDbEntity*>(parts[1])));
    ASSERT_TRUE(line && circle);
    EXPECT_FALSE(line->isDatabaseResident());
    expectNear(line->startPoint(), AcGePoint3d(10, 5, 0));
    expectNear(line->endPoint(), AcGePoint3d(10, 9, 0));
    EXPECT_EQ(line->colorIndex(), kAcColorByBlock) << "exploded parts keep their own properties";
    expectNear(circle->center(), AcGePoint3d(8, 7, 0));
    EXPECT_NEAR(circle->radius(), 2.0, 1e-12);

    // The line could take unequal scales, but the circle cannot. As the line comes first in the
    // block, an explode that simply stopped at the circle would leave the line's copy in the
    // array.
    r->setScaleFactors(AcGeScale3d(2, 1, 1));
    // The old pointers belong to line and circle above. Emptying the array drops them without
    // deleting, so the check below sees just what the second explode adds.
    parts.removeAll();
    EXPECT_EQ(r->explode(parts), Acad::eCannotScaleNonUniformly) << "the circle cannot become an ellipse";
    EXPECT_TRUE(parts.isEmpty()) << "nothing half exploded";
}

// The name goes into the gtest name unchanged, so it may hold letters, digits and underscores but
// no spaces.
struct TransformCase {
    const char* name;
    AcGeScale3d scale;
    double rotation;
    AcGeVector3d normal;
};

class BlockTransformRoundTrip : public BlockReferences, public testing::WithParamInterface<TransformCase> {};

TEST_P(BlockTransformRoundTrip, MatrixGivesBackTheSameReference) {
    const TransformCase c = GetParam();
    AcDbBlockReference r(AcGePoint3d(3, -4, 2), block);
    r.setNormal(c.normal);
    r.setScaleFactors(c.scale);
    r.setRotation(c.rotation);
    const AcGeMatrix3d m = r.blockTransform();
    // Whatever the scale, rotation and normal, the base point (1, 1) must land on the insertion
    // point, because the matrix subtracts the block's origin first.
    expectNear(m * AcGePoint3d(1, 1, 0), AcGePoint3d(3, -4, 2));
    AcDbBlockReference back(AcGePoint3d(), block);
    ASSERT_EQ(back.setBlockTransform(m), Acad::eOk);
    // Matrices are compared, not scales and angles, because different settings can give the same
    // matrix: scale (-1, 2, 1) turned by 1.0 equals scale (1, -2, 1) turned by 1.0 + pi.
    EXPECT_TRUE(back.blockTransform().isEqualTo(m));
    expectNear(back.position(), r.position());
}

// The cases cover unequal scales, a mirrored x axis and a plane off the world XY. The tilted
// normal is of unit length, as 0.36 + 0.64 = 1.
INSTANTIATE_TEST_SUITE_P(Cases, BlockTransformRoundTrip,
                         testing::Values(TransformCase{"plain", AcGeScale3d(1), 0.0, AcGeVector3d::kZAxis},
                                         TransformCase{"scaled_turned", AcGeScale3d(2, 3, 4), 0.5, AcGeVector3d::kZAxis},
                                         TransformCase{"mirrored", AcGeScale3d(-1, 2, 1), 1.0, AcGeVector3d::kZAxis},
                                         TransformCase{"tilted", AcGeScale3d(1, 1, 2), 2.0, AcGeVector3d(0.6, 0, 0.8)}),
                         [](const testing::TestParamInfo<TransformCase>& i) { return std::string(i.param.name); });

TEST_F(BlockReferences, MirroringGivesANegativeXScaleAndShearIsRefused) {
    AcDbBlockReference r(AcGePoint3d(10, 5, 0), block);
    r.setColumnCount(2);
    r.setColumnSpacing(10);
    // The plane is spanned by the Y and Z axes, so x changes sign and y and z stay. The same
    // matrix could be read as a half turn with a negative y scale; the checks below pin the
    // reading with negative x and no turn.
    ASSERT_EQ(r.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis))),
              Acad::eOk);
    EXPECT_DOUBLE_EQ(r.scaleFactors().sx, -1.0);
    EXPECT_DOUBLE_EQ(r.scaleFactors().sy, 1.0);
    // remainder folds whole turns away, so an angle of 2 pi passes as well as 0.
    EXPECT_NEAR(std::remainder(r.rotation(), 2 * M_PI), 0.0, 1e-12);
    EXPECT_TRUE(r.normal().isEqualTo(AcGeVector3d::kZAxis));
    expectNear(r.position(), AcGePoint3d(-10, 5, 0));
    // Before mirroring the columns stood at x = 10 and 20, afterwards at -10 and -20, so the step
    // has to turn round too.
    EXPECT_DOUBLE_EQ(r.columnSpacing(), -10.0) << "the second column lands left of the first";

    // At 45 degrees, stretching x by 3 takes the block's axes out of square: their dot product
    // becomes 4 in size instead of 0, and no mix of scales and rotation can express that.
    // Unrotated, the same stretch would be a plain x scale.
    r.setRotation(M_PI / 4);
    AcGeMatrix3d stretch;
    stretch(0, 0) = 3.0;
    EXPECT_EQ(r.transformBy(stretch), Acad::eCannotScaleNonUniformly);
}

TEST_F(BlockReferences, ArraysDrawEveryCellAndANestingLoopEnds) {
    auto r = reference();
    r->setColumnCount(2);
    r->setRowCount(3);
    r->setColumnSpacing(10);
    r->setRowSpacing(20);
    RecordingDraw draw;
    r->worldDraw(&draw);
    // Two columns by three rows make six cells, each drawing the block's one line.
    EXPECT_EQ(draw.ofKind(DrawnItem::kPolyline).size(), 6u);
    // Columns run along the turned x axis (+y), rows along the turned y axis (-x).
    AcDbExtents ext;
    ASSERT_EQ(r->getGeomExtents(ext), Acad::eOk);
    // The single cell's box is (6, 5) to (10, 9). Three rows add two steps of 20 towards -x, two
    // columns one step of 10 towards +y. The spacings are distances in the drawing and are not
    // multiplied by the reference's scale of 2.
    expectNear(ext.minPoint(), AcGePoint3d(6 - 40, 5, 0));
    expectNear(ext.maxPoint(), AcGePoint3d(10, 9 + 10, 0));
    AcDbVoidPtrArray parts;
    // An array is refused as a whole rather than exploded cell by cell.
    EXPECT_EQ(r->explode(parts), Acad::eNotApplicable);

    // A block that holds a reference to itself.
    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, block, AcDb::kForWrite), Acad::eOk);
    // The reference is put into the very block it shows, so following it without a limit would not
    // end.
    auto* self = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
    rec->appendAcDbEntity(self);
    self->close();
    rec->close();
    RecordingDraw nested;
    reference()->worldDraw(&nested);
    // The new reference is a single cell, and each level adds a line and a circle. More than 10
    // items therefore means that nesting was followed for several levels, and fewer than 1000 that
    // it was cut off.
    EXPECT_GT(nested.items.size(), 10u);
    EXPECT_LT(nested.items.size(), 1000u);
}

TEST_F(BlockReferences, AttributesAreOwnedMovedCopiedAndErasedWithTheReference) {
    // The pointer is released because the database takes the reference over further down. From
    // then on the test reaches it through its id and must not delete it.
    auto* r = reference().release();
    ASSERT_EQ(r->appendAttribute(newAttribute(L"no", L"J1", AcGePoint3d(10, 5, 0))), Acad::eOk);
    const AcDbObjectId id = addToModelSpace(db, r);
    // addToModelSpace closed the reference, so it has to be opened again before it is used.
    ASSERT_EQ(acdbOpenObject(r, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(r->subentityIds().size(), 1u);
    const AcDbObjectId attrId = r->subentityIds()[0];
    // The attribute is reached through its stub without being opened, so it adds nothing to the
    // open objects counted at the end and can still be read after r is closed.
    const auto* attr = AcDbAttribute::cast(attrId.stub()->obj);
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->ownerId(), id);
    // The tag was given as "no" and is kept in capitals.
    EXPECT_STREQ(attr->tagConst(), L"NO");
    EXPECT_FALSE(r->seqEndId().isNull());
    // Group 66 tells a reader that attribute records follow the INSERT, and group 2 names the
    // block.
    EXPECT_EQ(groupText(dxfGroupsOf(r), 66), "1");
    EXPECT_EQ(groupText(dxfGroupsOf(r), 2), "B");
    RecordingDraw draw;
    r->worldDraw(&draw);
    ASSERT_EQ(draw.ofKind(DrawnItem::kText).size(), 1u);
    EXPECT_EQ(draw.ofKind(DrawnItem::kText)[0]->text, L"J1");
    // The right-hand matrix applies first: (10, 5) moves to (10, 105), and the quarter turn about
    // (10, 5) takes that to (-90, 5). In the other order the result would be (10, 105).
    ASSERT_EQ(r->transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d(10, 5, 0)) *
                             AcGeMatrix3d::translation(AcGeVector3d(0, 100, 0))),
              Acad::eOk);
    // The copy is taken after the move and belongs to no database. The unique_ptr therefore owns
    // it, and it outlives the erasing of the original below.
    std::unique_ptr<AcDbBlockReference> copy(AcDbBlockReference::cast(r->clone()));
    r->close();
    expectNear(attr->alignmentPoint(), AcGePoint3d(-90, 5, 0));
    EXPECT_NEAR(attr->rotation(), M_PI / 2, 1e-12) << "the attribute turns with the reference";
    AcDbObjectIterator* it = copy->attributeIterator();
    ASSERT_FALSE(it->done());
    EXPECT_NE(it->entity(), attr) << "a copy holds a copy of the attribute";
    // Equal groups on a different object show that the attribute was copied in full and not
    // shared.
    EXPECT_EQ(dxfGroupsOf(it->entity()), dxfGroupsOf(attr));
    // The caller owns the iterator that attributeIterator returns.
    delete it;

    ASSERT_EQ(acdbOpenObject(r, id, AcDb::kForWrite), Acad::eOk);
    // Erasing the reference must carry its attributes along, which is checked through the
    // attribute's own id.
    r->erase();
    r->close();
    EXPECT_TRUE(attrId.isErased());
    // Each open above has its close, so an entry left here means that a call kept an object open.
    EXPECT_TRUE(db.openObjects().empty());
}

TEST(Attributes, GroupsAsTheReferenceOrdersThem) {
    std::unique_ptr<AcDbAttribute> a(newAttribute(L"no", L"J1", AcGePoint3d(1, 2, 0)));
    a->setInvisible(true);
    const auto g = dxfGroupsOf(a.get());
    // The check covers everything after the attribute's own marker. Code 280 occurs there twice,
    // so position decides the meaning: the last one is the lock flag that newAttribute sets. 70 is
    // 1 for invisible, 73 the field length 6, and 74 is 2 for middle.
    auto at = std::find(g.begin(), g.end(), Group{100, "AcDbAttribute"});
    ASSERT_NE(at, g.end());
    EXPECT_EQ(std::vector<Group>(at + 1, g.end()),
              (std::vector<Group>{{280, "0"}, {2, "NO"}, {70, "1"}, {73, "6"}, {74, "2"}, {280, "1"}}));
    EXPECT_EQ(std::count(g.begin(), g.end(), Group{100, "AcDbText"}), 1) << "no second text section";
    RecordingDraw draw;
    a->worldDraw(&draw);
    EXPECT_TRUE(draw.items.empty()) << "invisible";
    // R12 attributes: 73 is the field length and 74 the vertical justification there too.
    AcDbAttribute r12;
    // There are no markers here, so the reader must know by the kind of entity that 73 is a field
    // length; in plain text the same code is the vertical mode. The single 280 has to be taken as
    // the lock flag.
    ASSERT_EQ(readDxfGroups(&r12, nullptr, {{10, "1"}, {20, "2"}, {30, "0"}, {40, "2.5"}, {1, "V"}, {2, "T"}, {70, "0"},
                                             {73, "4"}, {74, "3"}, {280, "1"}}),
              Acad::eOk);
    EXPECT_EQ(r12.fieldLength(), 4);
    EXPECT_EQ(r12.verticalMode(), AcDb::kTextTop);
    EXPECT_TRUE(r12.lockPositionInBlock());
}

TEST_F(BlockReferences, GripAndInsertionSnapAreThePosition) {
    auto r = reference();
    AcGePoint3dArray pts;
    AcDbIntArray modes, ids;
    r->getGripPoints(pts, modes, ids);
    ASSERT_EQ(pts.length(), 1);
    expectNear(pts[0], AcGePoint3d(10, 5, 0));
    // The list holds indexes into the grips returned above, and 0 is the sole one.
    AcDbIntArray first;
    first.append(0);
    r->moveGripPointsAt(first, AcGeVector3d(1, 1, 0));
    // The points are cleared so that the count of 1 below speaks for the snap alone.
    pts.removeAll();
    r->getOsnapPoints(AcDb::kOsModeIns, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), pts, ids);
    ASSERT_EQ(pts.length(), 1);
    expectNear(pts[0], AcGePoint3d(11, 6, 0));
}

}  // namespace

// Blocks of blocks, levels deep with fan inserts each, spread along x; level 0 is a unit line.
class NestedBlocks : public testing::Test {
protected:
    AcDbDatabase db;
    // levels[d] is the block of level d, so the last entry is the outermost block. lines holds the
    // id of the single real line, through which a test can change the geometry under all levels.
    std::vector<AcDbObjectId> levels, lines;

    // Blocks are built from the inside out, because each level refers to the one finished just
    // before it. With fan 10 the inserts of a level stand at x = 0, 2, and so on to 18.
    void build(int depth, int fan) {
        for (int d = 0; d < depth; ++d) {
            AcDbObjectId id = zk::db::recordByName(&db, AcDbDatabase::kBlock, (L"N" + std::to_wstring(d)).c_str(), true);
            AcDbBlockTableRecord* rec = nullptr;
            ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForWrite), Acad::eOk);
            if (d == 0) {
                // The line is diagonal, so its box has a height of 1 as well as a width, and a
                // change of height can be followed upwards.
                auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
                AcDbObjectId lineId;
                rec->appendAcDbEntity(lineId, line);
                line->close();
                lines.push_back(lineId);
            }
            // The test on d keeps level 0 free of inserts; there is no earlier block for them to
            // show.
            for (int k = 0; d > 0 && k < fan; ++k) {
                auto* ref = new AcDbBlockReference(AcGePoint3d(2.0 * k, 0, 0), levels.back());
                rec->appendAcDbEntity(ref);
                ref->close();
            }
            rec->close();
            // The id is added after the block has been filled, so levels.back() in the loop is the
            // previous level and a block does not insert itself.
            levels.push_back(id);
        }
    }
    AcDbExtents extentsOf(const AcDbBlockReference& r) {
        AcDbExtents ext;
        EXPECT_EQ(r.getGeomExtents(ext), Acad::eOk);
        return ext;
    }
};

TEST_F(NestedBlocks, ExtentsOfDeepFanOutsAreFoundOncePerBlockAndFollowChanges) {
    // Visiting each line would not finish in any useful time, so this test passes only if a
    // block's extents are worked out once and then reused for its inserts.
    build(12, 10);  // 10^11 lines in one reference
    AcDbBlockReference top(AcGePoint3d(5, 0, 0), levels.back());
    // Each level adds 9 steps of 2 to the unit line: 11 levels, 198 + 1 wide.
    AcDbExtents ext = extentsOf(top);
    expectNear(ext.minPoint(), AcGePoint3d(5, 0, 0));
    expectNear(ext.maxPoint(), AcGePoint3d(5 + 199, 1, 0));
    // A change deep down shows at the top.
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lines[0], AcDb::kForWrite), Acad::eOk);
    // The reused extents must not go stale: the new height of 3 lies eleven levels of inserts
    // below top and still has to appear in its box.
    line->setEndPoint(AcGePoint3d(1, 3, 0));
    line->close();
    expectNear(extentsOf(top).maxPoint(), AcGePoint3d(5 + 199, 3, 0));
    // Turned a quarter, the box turns with it.
    top.setRotation(M_PI / 2);
    ext = extentsOf(top);
    // The box before the turn runs from 0 to 199 along x and 0 to 3 along y from (5, 0). A quarter
    // turn sends (x, y) to (-y, x), which gives 5 - 3 = 2 to 5 across and 0 to 199 upwards.
    expectNear(ext.minPoint(), AcGePoint3d(2, 0, 0));
    expectNear(ext.maxPoint(), AcGePoint3d(5, 199, 0));
    // Drawing it ends too, with a bounded part of the instances.
    RecordingDraw draw;
    top.worldDraw(&draw);
    // Both ends matter: the limit on instances may cut the drawing short but must not leave it
    // empty.
    EXPECT_GT(draw.items.size(), 0u);
    EXPECT_LE(draw.items.size(), 100000u);
}
