// Drawing, explosion, the grip, snaps and transformations of elevation marks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "db/AcDbHatch.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbText.h"
#include "db/AcDbSymbolTables.h"
#include "db_entities/RecordingDraw.h"
#include "ge/AcGeLine3d.h"
#include "module/frame/TextStyles.h"
#include "module_entities_elevation/ElevationMarks.h"

namespace {

using Segment = std::pair<AcGePoint3d, AcGePoint3d>;

// Tolerance for points the mark computes, such as the text position. Points taken straight from
// the fields are compared without it.
AcGeTol nearly() {
    AcGeTol tol;
    tol.setEqualPoint(1e-6);
    tol.setEqualVector(1e-6);
    return tol;
}

// Gives a null id when the style table cannot be opened.
AcDbObjectId styleNamed(AcDbDatabase& db, const wchar_t* name) {
    AcDbTextStyleTable* table = nullptr;
    AcDbObjectId id;
    if (db.getTextStyleTable(table) == Acad::eOk) {
        table->getAt(name, id);
        table->close();
    }
    return id;
}

// Records one worldDraw call. The true result it expects means that the drawing is complete and
// needs no separate pass per viewport.
RecordingDraw drawn(AcDbElevation& mark) {
    RecordingDraw draw;
    EXPECT_TRUE(mark.worldDraw(&draw));
    return draw;
}

// The pieces of an explosion, freed at the end of the test.
struct Pieces {
    // Explosion hands over new entities that belong to no database, so the holder of this array
    // must free them.
    AcDbVoidPtrArray set;
    // Runs also when an ASSERT ends the test early, so the pieces are freed on that path too.
    ~Pieces() {
        for (void* p : set) delete static_cast<AcDbEntity*>(p);
    }
    AcDbEntity* at(int i) const { return static_cast<AcDbEntity*>(set[i]); }
};

class ElevationEdit : public ElevationTest {};

TEST_F(ElevationEdit, HollowMarkDrawsTwoSidesTheTextLineAndTheTextInItsStyle) {
    MarkFields f = rightwardMark();
    f.color = 3;
    auto mark = makeMark(f);
    const RecordingDraw draw = drawn(*mark);

    EXPECT_TRUE(draw.ofKind(DrawnItem::kPolygon).empty());
    const auto polylines = draw.ofKind(DrawnItem::kPolyline);
    ASSERT_EQ(polylines.size(), 3u);
    // Start, tip and corner make the triangle, but only two of its sides are drawn. The third lies
    // along the text line, which starts at the same point.
    const Segment wanted[3] = {{f.start, f.tip}, {f.tip, f.corner}, {f.start, f.end}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(polylines[i]->points.size(), 2u);
        EXPECT_EQ(polylines[i]->points[0], wanted[i].first) << i;
        EXPECT_EQ(polylines[i]->points[1], wanted[i].second) << i;
        EXPECT_EQ(polylines[i]->color, 3);
        EXPECT_EQ(polylines[i]->fill, kAcGiFillNever);
    }
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, L"12.50");
    // The text sits a sixth of its height above the line: height 4 over a line at y = 4 gives 4 +
    // 4/6, about 4.667. Its direction is the whole vector from start to end, from x = -2 to x =
    // 10, and not a unit vector.
    EXPECT_TRUE(texts[0]->points[0].isEqualTo(AcGePoint3d(-2, 4 + 4.0 / 6.0, 0), nearly()));
    EXPECT_TRUE(texts[0]->direction.isEqualTo(AcGeVector3d(12, 0, 0)));
    EXPECT_EQ(texts[0]->normal, AcGeVector3d(0, 0, 1));
    // The style the mark made: "txt.shx" at the settings' height, width factor 0.8.
    EXPECT_EQ(texts[0]->fontFile, L"txt.shx");
    EXPECT_DOUBLE_EQ(texts[0]->widthFactor, 0.8);
    EXPECT_FALSE(styleNamed(db, L"标高标注").isNull());
}

TEST_F(ElevationEdit, FilledMarkFillsTheTriangleFirstAndDrawsItsLinesUnfilled) {
    MarkFields f = rightwardMark();
    f.filled = true;
    auto mark = makeMark(f);
    const RecordingDraw draw = drawn(*mark);
    ASSERT_GE(draw.items.size(), 4u);
    // The fill has to be the first item, because later items are drawn over earlier ones and the
    // lines must stay visible on it.
    const DrawnItem& fill = draw.items[0];
    EXPECT_EQ(fill.kind, DrawnItem::kPolygon);
    EXPECT_EQ(fill.fill, kAcGiFillAlways);
    EXPECT_EQ(fill.points, (std::vector<AcGePoint3d>{f.tip, f.start, f.corner}));
    // A fill type stays in force until it is changed, so the mark has to switch it off again
    // between the polygon and its lines.
    for (const DrawnItem* line : draw.ofKind(DrawnItem::kPolyline)) EXPECT_EQ(line->fill, kAcGiFillNever);
    EXPECT_EQ(draw.ofKind(DrawnItem::kPolyline).size(), 3u);
}

// With no style to use, the text falls back to the mark's own height and a width factor of 0.7,
// against 0.8 in the style the mark makes. The working database is cleared before the mark is made
// and drawn, so neither step finds one.
TEST_F(ElevationEdit, WithoutATextStyleTheTextIsPlainAtTheMarksHeight) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);  // nowhere to make the style
    MarkFields f = rightwardMark();
    f.height = 6;
    auto mark = makeMark(f);
    const RecordingDraw draw = drawn(*mark);
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0]->textHeight, 6);
    EXPECT_DOUBLE_EQ(texts[0]->widthFactor, 0.7);
    EXPECT_TRUE(texts[0]->fontFile.empty());
}

TEST_F(ElevationEdit, AStyleWithoutFixedHeightDrawsAtTheMarksHeight) {
    updateTextStyle(L"标高标注", L"txt.shx", 0.0);  // the usual style: no fixed height
    MarkFields f = rightwardMark();
    f.height = 2.5;
    auto mark = makeMark(f);
    const RecordingDraw draw = drawn(*mark);
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0]->textHeight, 2.5);
    // The upper-case name shows that the existing style was used: the style a mark makes for
    // itself records "txt.shx".
    EXPECT_EQ(texts[0]->fontFile, L"TXT.SHX");
}

TEST_F(ElevationEdit, ExplodesIntoThreeLinesAndATextPlacedAsDrawn) {
    // A text line pointing right and downward: drawing and explosion read it the same way.
    MarkFields f;
    f.tip = AcGePoint3d(0, 0, 0);
    f.start = AcGePoint3d(-2, 4, 0);
    f.corner = AcGePoint3d(2, 4, 0);
    f.end = AcGePoint3d(8, -6, 0);
    f.text = L"  3.20";
    f.height = 6;
    f.color = 5;
    f.lineWeight = 35;
    // This mark is never added to the drawing, so the check at the end can expect no entities at
    // all.
    auto mark = makeMark(f);
    const AcDbObjectId layer = layerNamed(L"标高");
    mark->setLayer(layer);

    Pieces pieces;
    ASSERT_EQ(mark->explode(pieces.set), Acad::eOk);
    ASSERT_EQ(pieces.set.length(), 4);
    // Both sides start at the tip here, while the drawing runs the first one from start to tip.
    // The order of the pieces is fixed, with the text last.
    const Segment wanted[3] = {{f.tip, f.start}, {f.tip, f.corner}, {f.start, f.end}};
    for (int i = 0; i < 3; ++i) {
        auto* line = AcDbLine::cast(pieces.at(i));
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->startPoint(), wanted[i].first);
        EXPECT_EQ(line->endPoint(), wanted[i].second);
        EXPECT_EQ(line->colorIndex(), 5);
        // Line weights count hundredths of a millimetre, so the field value 35 becomes kLnWt035.
        EXPECT_EQ(line->lineWeight(), AcDb::kLnWt035);
        EXPECT_EQ(line->layerId(), layer);
    }
    auto* text = AcDbText::cast(pieces.at(3));
    ASSERT_NE(text, nullptr);
    const RecordingDraw draw = drawn(*mark);
    const DrawnItem* shown = draw.ofKind(DrawnItem::kText).at(0);
    EXPECT_TRUE(text->position().isEqualTo(shown->points[0], nearly()));
    EXPECT_TRUE(text->alignmentPoint().isEqualTo(shown->points[0], nearly()));
    // The line runs from (-2, 4) to (8, -6), a direction of (10, -10). atan2 gives -pi/4, and
    // adding a full turn gives 7 pi/4, about 5.498, the positive angle the text stores. The added
    // turn suits only a direction that points downward.
    const double rotation = std::atan2(shown->direction.y, shown->direction.x) + 2 * std::numbers::pi;
    EXPECT_NEAR(text->rotation(), rotation, 1e-9);
    EXPECT_GT(std::cos(text->rotation()), 0.0);  // reads from left to right
    // The leading spaces are part of the text and must come through unchanged.
    EXPECT_STREQ(text->textStringConst(), L"  3.20");
    EXPECT_DOUBLE_EQ(text->height(), 6);
    EXPECT_DOUBLE_EQ(text->widthFactor(), 0.8);
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextLeft);
    EXPECT_EQ(text->colorIndex(), 5);
    EXPECT_EQ(text->layerId(), layer);
    EXPECT_EQ(text->textStyle(), styleNamed(db, L"标高标注"));
    // A hollow mark adds nothing to the drawing.
    EXPECT_TRUE(liveEntities(db).empty());
}

TEST_F(ElevationEdit, FilledMarkExplodesWithAFillOfItsTriangleInTheDrawing) {
    MarkFields f = rightwardMark();
    f.filled = true;
    f.color = 1;
    // The mark is added to the drawing this time, since exploding a filled one puts a new hatch
    // there.
    const AcDbObjectId id = addMark(f, L"标高");
    AcDbEntity* mark = nullptr;
    ASSERT_EQ(acdbOpenObject(mark, id, AcDb::kForRead), Acad::eOk);
    Pieces pieces;
    // An EXPECT and not an ASSERT, so that the mark is closed even when the explosion fails.
    EXPECT_EQ(mark->explode(pieces.set), Acad::eOk);
    mark->close();
    EXPECT_EQ(pieces.set.length(), 4);  // the fill is not among the pieces

    // The mark and its fill; the outline the fill was made from is gone again.
    EXPECT_EQ(liveTypes(db), (std::vector<std::wstring>{L"AcDbElevation", L"AcDbHatch"}));
    AcDbHatch* hatch = nullptr;
    // Index 1 relies on the order checked above: the mark first, then its hatch.
    ASSERT_EQ(acdbOpenObject(hatch, liveEntities(db).at(1), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(hatch->isSolidFill());
    EXPECT_EQ(hatch->colorIndex(), 1);
    EXPECT_EQ(hatch->layerId(), layerNamed(L"标高"));
    AcDbExtents box;
    EXPECT_EQ(hatch->getGeomExtents(box), Acad::eOk);
    // The box covers the triangle alone, x from -2 to 2 and y from 0 to 4. The text line reaches x
    // = 10, so a fill that took it in would be wider.
    EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(-2, 0, 0), nearly()));
    EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(2, 4, 0), nearly()));
    hatch->close();
}

TEST_F(ElevationEdit, TheTipIsTheOnlyGripAndMovesTheWholeMark) {
    const MarkFields f = rightwardMark();
    auto mark = makeMark(f);
    AcGePoint3dArray grips;
    AcDbIntArray modes, geomIds;
    ASSERT_EQ(mark->getGripPoints(grips, modes, geomIds), Acad::eOk);
    ASSERT_EQ(grips.length(), 1);
    EXPECT_EQ(grips[0], f.tip);

    struct Move {
        const char* name;
        std::vector<int> indices;
        AcGeVector3d offset;
        bool moves;
    };
    // A request that moves nothing still returns eOk. In the last case index 0 comes twice, yet
    // the offset counts once: the start goes from (-2, 4) to (3, 9), not to (8, 14).
    const Move moves[] = {
        {"the tip", {0}, {5, 5, 0}, true},
        {"no index", {}, {5, 5, 0}, false},
        {"no offset", {0}, {0, 0, 0}, false},
        {"no such grip", {1, 2}, {5, 5, 0}, false},
        {"the tip among others, once", {3, 0, 0}, {5, 5, 0}, true},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        // Puts the fields back, because each move changes the same mark in place.
        setFields(*mark, f);
        AcDbIntArray indices;
        for (int i : m.indices) indices.append(i);
        EXPECT_EQ(mark->moveGripPointsAt(indices, m.offset), Acad::eOk);
        MarkFields moved = f;
        if (m.moves)
            for (AcGePoint3d* p : {&moved.tip, &moved.start, &moved.corner, &moved.end}) *p += m.offset;
        // Compares the whole set of fields, so a move that touched the text or its height would
        // fail as well.
        EXPECT_EQ(fieldsOf(*mark), moved);
    }
}

TEST_F(ElevationEdit, SnapsToTheTipAndTheTextLinesEndsInEveryMode) {
    const MarkFields f = rightwardMark();
    auto mark = makeMark(f);
    // The mode makes no difference: even a midpoint or centre snap gets the tip and the two ends.
    // The corner is passed as the pick point to show that it is not offered, even when picked.
    for (AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeMid, AcDb::kOsModeNear, AcDb::kOsModeCen}) {
        AcGePoint3dArray snaps;
        AcDbIntArray geomIds;
        EXPECT_EQ(mark->getOsnapPoints(mode, 0, f.corner, f.corner, AcGeMatrix3d::kIdentity, snaps, geomIds),
                  Acad::eOk);
        ASSERT_EQ(snaps.length(), 3) << mode;
        EXPECT_EQ(snaps[0], f.tip);
        EXPECT_EQ(snaps[1], f.start);
        EXPECT_EQ(snaps[2], f.end);
    }
}

TEST_F(ElevationEdit, TransformsMoveThePointsButNotTheTextSize) {
    MarkFields f = rightwardMark();
    f.height = 3;
    auto mark = makeMark(f);
    ASSERT_EQ(mark->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(0, 0, 0))), Acad::eOk);
    // Copies the height of 3 unchanged and doubles only the points, so the text line runs from
    // (-4, 8) to (20, 8) under text of the old size.
    MarkFields scaled = f;
    for (AcGePoint3d* p : {&scaled.tip, &scaled.start, &scaled.corner, &scaled.end}) *p = AcGePoint3d(p->x * 2, p->y * 2, 0);
    EXPECT_EQ(fieldsOf(*mark), scaled);

    // Mirrored across the y axis the text line points left: its text still reads left to right,
    // now from the line's far end.
    setFields(*mark, f);
    ASSERT_EQ(mark->transformBy(AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0)))),
              Acad::eOk);
    EXPECT_EQ(fieldsOf(*mark).end, AcGePoint3d(-10, 4, 0));
    const RecordingDraw draw = drawn(*mark);
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 1u);
    // The mirrored line runs from (2, 4) to (-10, 4). The text starts at the end point, raised by
    // 3/6 = 0.5, and its direction is start minus end, (12, 0, 0).
    EXPECT_TRUE(texts[0]->points[0].isEqualTo(AcGePoint3d(-10, 4.5, 0), nearly()));
    EXPECT_TRUE(texts[0]->direction.isEqualTo(AcGeVector3d(12, 0, 0)));
}

}  // namespace
