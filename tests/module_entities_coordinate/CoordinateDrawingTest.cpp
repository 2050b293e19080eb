// How an annotation draws, explodes, shows and moves its grips, snaps and follows transforms.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "CoordinateFixture.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbSymbolTables.h"
#include "db/AcDbText.h"
#include "db_entities/RecordingDraw.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/entities/CoordinateGeometry.h"
#include "module/frame/AnnotationSettings.h"

namespace {

constexpr double kPi = std::numbers::pi;
// A sixth of the text height 4, about 0.667, the gap between the text line and each text.
constexpr double kGap = 4.0 / 6.0;

// Records the line weights set as well.
class TraitsDraw : public RecordingDraw {
public:
    std::vector<AcDb::LineWeight> lineWeights;

private:
    // Private here, yet still reached, because the drawing code calls it through the base class.
    void setLineWeight(AcDb::LineWeight lw) override { lineWeights.push_back(lw); }
};

// A text line from the knee in each direction, with where its texts go.
struct Direction {
    const char* name;
    AcGePoint3d knee, end;
    AcGePoint3d upper, lower;  // base points of the texts
    double rotation;
};
// A text's base point is its lower left corner, so the upper text needs only the gap while the
// lower one needs its height as well. For "right" that gives y = 0.667 and y = -(4 + 0.667) =
// -4.667. For "up" the text is turned by 90 degrees and its own upward side is -x, so the same
// distances become x = -0.667 and x = 4.667.
const Direction kDirections[] = {
    {"right", {0, 0, 0}, {10, 0, 0}, {0, kGap, 0}, {0, -4 - kGap, 0}, 0.0},
    // Pointing left: the texts start at the end point and read towards the knee.
    {"left", {10, 0, 0}, {0, 0, 0}, {0, kGap, 0}, {0, -4 - kGap, 0}, 0.0},
    // Straight up and down are not reversed; the upper text is on the line's left hand.
    {"up", {0, 0, 0}, {0, 10, 0}, {-kGap, 0, 0}, {4 + kGap, 0, 0}, kPi / 2},
    {"down", {0, 0, 0}, {0, -10, 0}, {kGap, 0, 0}, {-4 - kGap, 0, 0}, 3 * kPi / 2},
    // A text line of no length reads along +x, both texts at the knee.
    {"none", {3, 4, 0}, {3, 4, 0}, {3, 4, 0}, {3, 4, 0}, 0.0},
};

using CoordinateDrawing = CoordinateTest;

// Tests the placement alone, without an entity or a drawing. The rotation is compared in radians
// within 0 to 2 pi, so "down" has to come out as 3 pi / 2 and not as -pi / 2.
TEST_F(CoordinateDrawing, TextsArePlacedToReadFromLeftToRight) {
    for (const auto& d : kDirections) {
        SCOPED_TRACE(d.name);
        const CoordinateTextPlacement placed = placeCoordinateTexts(d.knee, d.end, 4.0, kGap);
        expectNear(placed.upperPosition, d.upper);
        expectNear(placed.lowerPosition, d.lower);
        EXPECT_NEAR(placed.rotation, d.rotation, 1e-6);
    }
}

TEST_F(CoordinateDrawing, DrawsLeaderTextLineAndTextsInItsColourAndWeight) {
    // The end point lies left of the knee, so the text line runs along -x and the texts have to be
    // turned round.
    std::unique_ptr<AcDbCoordinate> c(makeAnnotation({-5, -5, 0}, {10, 0, 0}, {0, 0, 0}));
    c->setColorIndex(3);
    c->setLineWeight(50);
    TraitsDraw draw;
    EXPECT_TRUE(c->worldDraw(&draw));
    // The order is fixed: leader, text line, upper text, lower text.
    ASSERT_EQ(draw.items.size(), 4u);
    EXPECT_EQ(draw.items[0].points, (std::vector<AcGePoint3d>{{-5, -5, 0}, {10, 0, 0}}));
    EXPECT_EQ(draw.items[1].points, (std::vector<AcGePoint3d>{{10, 0, 0}, {0, 0, 0}}));
    for (const auto& item : draw.items) EXPECT_EQ(item.color, 3);
    // The weight is set once for the whole annotation and not again for each piece.
    EXPECT_EQ(draw.lineWeights, std::vector<AcDb::LineWeight>{AcDb::kLnWt050});

    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, L"X=1");
    EXPECT_EQ(texts[1]->text, L"Y=2");
    // Both texts start at the end point (0,0), the left end of the line, and not at the knee
    // (10,0).
    expectNear(texts[0]->points[0], {0, kGap, 0});
    expectNear(texts[1]->points[0], {0, -4 - kGap, 0});
    for (const auto* t : texts) {
        EXPECT_TRUE(t->normal.isEqualTo(AcGeVector3d::kZAxis));
        EXPECT_TRUE(t->direction.normal().isEqualTo(AcGeVector3d::kXAxis));  // reversed: reads along +x
        // The annotation style, made with the settings' height and width factor 0.8.
        EXPECT_EQ(t->fontFile, L"txt.shx");
        EXPECT_DOUBLE_EQ(t->textHeight, 4.0);
        EXPECT_DOUBLE_EQ(t->widthFactor, 0.8);
    }
}

TEST_F(CoordinateDrawing, WithoutAStyleTextsArePlainAtTheAnnotationsHeight) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);  // no drawing to find the style in
    // The constructor takes the lower text before the upper one, then the text height and the gap.
    std::unique_ptr<AcDbCoordinate> c(new AcDbCoordinate({}, {}, {10, 0, 0}, L"Y=2", L"X=1", 2.5, 0.5));
    RecordingDraw draw;
    c->worldDraw(&draw);
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 2u);
    for (const auto* t : texts) {
        EXPECT_DOUBLE_EQ(t->textHeight, 2.5);
        // A style made from the settings would give 0.8, so 0.7 shows that no style was used.
        EXPECT_DOUBLE_EQ(t->widthFactor, 0.7);
        EXPECT_EQ(t->fontFile, L"");
    }
    // The lower text drops by its own height and gap: -(2.5 + 0.5) = -3.0.
    expectNear(texts[1]->points[0], {0, -3.0, 0});
}

// The style is added before the annotation is constructed, because the constructor would otherwise
// make one with the settings' fixed height.
TEST_F(CoordinateDrawing, AStyleWithoutFixedHeightDrawsAtTheAnnotationsHeight) {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(m_db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbTextStyleTableRecord();
    style->setName(kAnnotationStyleName);
    style->setFileName(L"txt.shx");
    // A text size of zero means that the style fixes no height, which leaves the annotation's own
    // 3.0 in force.
    style->setTextSize(0.0);
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, style), Acad::eOk);
    style->close();
    table->close();
    std::unique_ptr<AcDbCoordinate> c(new AcDbCoordinate({}, {}, {10, 0, 0}, L"Y=2", L"X=1", 3.0, 0.5));
    RecordingDraw draw;
    c->worldDraw(&draw);
    for (const auto* t : draw.ofKind(DrawnItem::kText)) EXPECT_DOUBLE_EQ(t->textHeight, 3.0);
}

// Compares two separate paths to the same picture, worldDraw and explode, for every direction, so
// that exploding an annotation does not visibly move its texts.
TEST_F(CoordinateDrawing, ExplodedTextsLieWhereTheDrawingPutsThem) {
    const AcDbObjectId layer = addLayer(L"坐标标注");
    for (const auto& d : kDirections) {
        SCOPED_TRACE(d.name);
        std::unique_ptr<AcDbCoordinate> c(makeAnnotation({-3, -3, 0}, d.knee, d.end));
        c->setLayer(layer);
        c->setColorIndex(5);
        c->setLineWeight(35);
        AcDbVoidPtrArray pieces;
        ASSERT_EQ(c->explode(pieces), Acad::eOk);
        // explode hands over raw pointers that the caller owns. They are wrapped before the next
        // assertion, so a failure there still frees them.
        std::vector<std::unique_ptr<AcDbEntity>> owned;
        for (void* p : pieces) owned.emplace_back(static_cast<AcDbEntity*>(p));
        ASSERT_EQ(owned.size(), 4u);

        auto* leader = AcDbLine::cast(owned[0].get());
        auto* textLine = AcDbLine::cast(owned[1].get());
        ASSERT_TRUE(leader && textLine);
        EXPECT_TRUE(leader->startPoint().isEqualTo({-3, -3, 0}) && leader->endPoint().isEqualTo(d.knee));
        EXPECT_TRUE(textLine->startPoint().isEqualTo(d.knee) && textLine->endPoint().isEqualTo(d.end));
        for (auto* line : {leader, textLine}) EXPECT_EQ(line->lineWeight(), AcDb::kLnWt035);

        RecordingDraw drawn;
        c->worldDraw(&drawn);
        const auto drawnTexts = drawn.ofKind(DrawnItem::kText);
        // The pieces come in drawing order, so piece 2 + i matches drawn text i: first the upper,
        // then the lower.
        for (int i = 0; i < 2; ++i) {
            auto* text = AcDbText::cast(owned[2 + i].get());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(std::wstring(text->textStringConst()), drawnTexts[i]->text);
            EXPECT_DOUBLE_EQ(text->height(), 4.0);
            EXPECT_DOUBLE_EQ(text->widthFactor(), 0.8);
            EXPECT_EQ(text->horizontalMode(), AcDb::kTextLeft);
            EXPECT_EQ(text->lineWeight(), AcDb::kLnWtByLayer);  // texts get no line weight
            // The text draws itself at the same base point, reading the same way.
            RecordingDraw self;
            text->worldDraw(&self);
            const auto own = self.ofKind(DrawnItem::kText);
            ASSERT_EQ(own.size(), 1u);
            expectNear(own[0]->points[0], drawnTexts[i]->points[0]);
            // For "none" the knee and the end coincide, so the annotation may draw with a zero
            // direction, which cannot be normalised. The exploded text has rotation 0 and reads
            // along +x, so that axis is expected instead.
            const AcGeVector3d way = drawnTexts[i]->direction.isZeroLength() ? AcGeVector3d::kXAxis
                                                                             : drawnTexts[i]->direction.normal();
            EXPECT_TRUE(own[0]->direction.normal().isEqualTo(way));
        }
        for (int i = 2; i < 4; ++i)
            EXPECT_EQ(AcDbText::cast(owned[i].get())->textStyle(), annotationStyle(m_db.get()));
        for (auto& piece : owned) {
            // Colour and layer go to all four pieces, unlike the line weight, which only the two
            // lines receive.
            EXPECT_EQ(piece->colorIndex(), 5);
            EXPECT_EQ(piece->layerId(), layer);
        }
    }
}

// An empty lower text still yields its own text entity, so code that picks the pieces by position
// can rely on four of them.
TEST_F(CoordinateDrawing, ASideNoteStillExplodesIntoTwoLinesAndTwoTexts) {
    std::unique_ptr<AcDbCoordinate> c(new AcDbCoordinate({}, {5, 5, 0}, {25, 5, 0}, L"", L"X=1", 4.0, kGap));
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(c->explode(pieces), Acad::eOk);
    std::vector<std::unique_ptr<AcDbEntity>> owned;
    for (void* p : pieces) owned.emplace_back(static_cast<AcDbEntity*>(p));
    ASSERT_EQ(owned.size(), 4u);
    auto* lower = AcDbText::cast(owned[3].get());
    ASSERT_NE(lower, nullptr);
    EXPECT_STREQ(lower->textStringConst(), L"");
}

}  // namespace
