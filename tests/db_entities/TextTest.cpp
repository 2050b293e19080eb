// Texts: justification from the real text size, transformation and mirroring, control
// codes, drawing in the style of the record, grips and snaps.
#include <gtest/gtest.h>
#include <cmath>
#include "EntityFixtures.h"
#include "RecordingDraw.h"
#include "base/AcutString.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/AcDbText.h"
#include "db/SymbolLookup.h"
#include "db/entities/TextControlCodes.h"
#include "ge/AcGePlane.h"
#include "gi/fonts/FontLibrary.h"

namespace {

// The size of a text in the default style, as the font library measures it.
zk::gi::TextExtents measured(const std::wstring& s, double height, double widthFactor = 1.0) {
    // Expected positions in these tests are worked out from this measurement instead of fixed
    // numbers, so they do not depend on the glyph widths of one particular font.
    const zk::gi::StyleFont styleFont = zk::gi::defaultTextFont();
    return zk::gi::FontLibrary::instance().measure(styleFont, s, height, widthFactor, 0.0);
}

// Compares the axes separately, so a failure names the coordinate that is off.
void expectNear(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// One justification to try: the modes, rotation and mirroring set on the text, and a function that
// gives the offset its position should then have.
struct JustifyCase {
    const char* name;
    AcDb::TextHorzMode h;
    AcDb::TextVertMode v;
    double rotation;
    bool mirrorX;
    // The expected offset of the position from the alignment point, from width w, height h,
    // descent d and ink middle m.
    std::function<AcGeVector2d(double w, double h, double d, double m)> offset;
};

// Carries the parameter for the TEST_P below. The instantiated suite is registered with the prefix
// Modes/, which keeps it apart from the plain TESTs that also use the name Justification.
class Justification : public testing::TestWithParam<JustifyCase> {};

TEST_P(Justification, PositionComesFromTheAlignmentPointAndTheTextSize) {
    const JustifyCase c = GetParam();
    // The g and y hang below the baseline, so the descent and the ink middle have a visible effect
    // on the bottom and middle cases.
    const std::wstring s = L"Agy";
    const auto e = measured(s, 2.5);
    // With a width of 0 the centred and right cases would expect no horizontal shift and would
    // prove nothing.
    ASSERT_GT(e.width, 0.0);
    // The starting position (7, 7) is far from the expected results near (100, 50), so a position
    // that was never recomputed fails the check.
    AcDbText t(AcGePoint3d(7, 7, 0), s.c_str(), AcDbObjectId::kNull, 2.5, c.rotation);
    t.mirrorInX(c.mirrorX);
    t.setHorizontalMode(c.h);
    t.setVerticalMode(c.v);
    const AcGePoint3d a(100, 50, 0);
    // Set after the modes and mirroring, so the position checked below reflects the whole
    // combination. For "top left" the text hangs from the point: the offset is (0, -2.5) and the
    // position (100, 47.5).
    t.setAlignmentPoint(a);
    const AcGeVector2d off = c.offset(e.width, 2.5, e.descent, (e.minY + e.maxY) / 2);
    expectNear(t.position(), a + AcGeVector3d(off.x, off.y, 0));
    // Computing the position must not disturb the point it was computed from.
    expectNear(t.alignmentPoint(), a);
}

// Turns (x, y) counterclockwise by an angle in radians. For the turned case, rot(pi/2, w/2, h) is
// (-h, w/2); negated that is (h, -w/2), so at height 2.5 the position is (102.5, 50 - w/2).
AcGeVector2d rot(double angle, double x, double y) {
    return AcGeVector2d(x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle));
}

// The offsets run from the alignment point back to the left end of the baseline. The backward case
// has the opposite sign, +w/2, because a text mirrored in x runs towards -x from its position.
INSTANTIATE_TEST_SUITE_P(
    Modes, Justification,
    testing::Values(
        JustifyCase{"center", AcDb::kTextCenter, AcDb::kTextBase, 0, false,
                    [](double w, double, double, double) { return AcGeVector2d(-w / 2, 0); }},
        JustifyCase{"right", AcDb::kTextRight, AcDb::kTextBase, 0, false,
                    [](double w, double, double, double) { return AcGeVector2d(-w, 0); }},
        JustifyCase{"middle", AcDb::kTextMid, AcDb::kTextBase, 0, false,
                    [](double w, double, double, double m) { return AcGeVector2d(-w / 2, -m); }},
        JustifyCase{"top left", AcDb::kTextLeft, AcDb::kTextTop, 0, false,
                    [](double, double h, double, double) { return AcGeVector2d(0, -h); }},
        JustifyCase{"middle left", AcDb::kTextLeft, AcDb::kTextVertMid, 0, false,
                    [](double, double h, double, double) { return AcGeVector2d(0, -h / 2); }},
        JustifyCase{"bottom right", AcDb::kTextRight, AcDb::kTextBottom, 0, false,
                    [](double w, double, double d, double) { return AcGeVector2d(-w, d); }},
        JustifyCase{"top center turned", AcDb::kTextCenter, AcDb::kTextTop, M_PI / 2, false,
                    [](double w, double h, double, double) { return -rot(M_PI / 2, w / 2, h); }},
        JustifyCase{"center backward", AcDb::kTextCenter, AcDb::kTextBase, 0, true,
                    [](double w, double, double, double) { return AcGeVector2d(w / 2, 0); }}),
    [](const testing::TestParamInfo<JustifyCase>& i) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "top
        // left" becomes "top_left". Names must also stay unique within the instantiation.
        std::string n = i.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// Left and baseline is the default justification, where the position itself is the anchor; the
// alignment point at (50, 50) must have no influence.
TEST(Justification, LeftBaselineTextKeepsItsPosition) {
    AcDbText t(AcGePoint3d(3, 4, 0), L"ABC", AcDbObjectId::kNull, 2.5);
    t.setAlignmentPoint(AcGePoint3d(50, 50, 0));
    expectNear(t.position(), AcGePoint3d(3, 4, 0));
}

// The two points are 30 apart, straight up, which gives the rotation of pi/2 and the width of 30.
// If "ABC" measured 7.5 at height 2.5, it would need to grow fourfold: aligned text gets height 10
// with factor 1, fitted text keeps height 2.5 with factor 4.
TEST(Justification, AlignedAndFittedTextsSpanTheirTwoPoints) {
    const std::wstring s = L"ABC";
    for (AcDb::TextHorzMode mode : {AcDb::kTextAlign, AcDb::kTextFit}) {
        AcDbText t(AcGePoint3d(10, 10, 0), s.c_str(), AcDbObjectId::kNull, 2.5);
        t.setHorizontalMode(mode);
        t.setAlignmentPoint(AcGePoint3d(10, 40, 0));
        EXPECT_NEAR(t.rotation(), M_PI / 2, 1e-12);
        expectNear(t.position(), AcGePoint3d(10, 10, 0));
        // Measures again with the height and width factor the text ended up with, so the same
        // check serves both modes.
        EXPECT_NEAR(measured(s, t.height(), t.widthFactor()).width, 30.0, 1e-9);
        if (mode == AcDb::kTextAlign) EXPECT_DOUBLE_EQ(t.widthFactor(), 1.0) << "aligned text changes its height";
        else EXPECT_DOUBLE_EQ(t.height(), 2.5) << "fitted text changes its width";
    }
}

// One transformation and the state of the text after it.
struct XformCase {
    const char* name;
    AcGeMatrix3d xform;
    // Expected position, rotation and height for the left text "ABC" at (10, 5), height 2.5,
    // from its width w.
    std::function<AcGePoint3d(double w)> position;
    // The rotation is in radians and is compared modulo a full turn.
    double rotation, height;
};

class TextTransform : public testing::TestWithParam<XformCase> {};

// The mirroring cases go through the same checks as the others: a mirrored text is expected to be
// placed and turned anew, with neither mirror flag set and its normal still along +z.
TEST_P(TextTransform, MovesTurnsScalesAndStaysReadable) {
    const XformCase c = GetParam();
    const double w = measured(L"ABC", 2.5).width;
    AcDbText t(AcGePoint3d(10, 5, 0), L"ABC", AcDbObjectId::kNull, 2.5);
    ASSERT_EQ(t.transformBy(c.xform), Acad::eOk);
    expectNear(t.position(), c.position(w));
    // remainder brings the difference into -pi to pi, so angles a whole turn apart, such as 0 and
    // 2 pi, count as equal.
    EXPECT_NEAR(std::remainder(t.rotation() - c.rotation, 2 * M_PI), 0.0, 1e-12);
    EXPECT_NEAR(t.height(), c.height, 1e-12);
    EXPECT_FALSE(t.isMirroredInX());
    EXPECT_FALSE(t.isMirroredInY());
    EXPECT_TRUE(t.normal().isEqualTo(AcGeVector3d::kZAxis));
}

// The plane contains the line from a to b and the z direction, so the drawing is reflected across
// that line and z values stay as they are. The points must differ.
AcGeMatrix3d mirrorAbout(const AcGePoint3d& a, const AcGePoint3d& b) {
    return AcGeMatrix3d::mirroring(AcGePlane(a, b - a, AcGeVector3d::kZAxis));
}

// The text box spans x from 10 to 10 + w and y from 5 to 7.5. Across the y axis its left edge
// becomes -10 - w; across the x axis its lower edge becomes -7.5. The diagonal swaps x and y,
// giving x from 5 to 7.5 and y from 10 to 10 + w; text turned by pi/2 has its baseline on the
// right side of that box, hence (7.5, 10). Scaling by 2 about (10, 0) takes y from 5 to 10 and the
// height to 5.
INSTANTIATE_TEST_SUITE_P(
    Transforms, TextTransform,
    testing::Values(
        XformCase{"move", AcGeMatrix3d::translation(AcGeVector3d(3, 4, 0)), [](double) { return AcGePoint3d(13, 9, 0); }, 0, 2.5},
        XformCase{"rotate", AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis), [](double) { return AcGePoint3d(-5, 10, 0); },
                  M_PI / 2, 2.5},
        XformCase{"scale", AcGeMatrix3d::scaling(2.0, AcGePoint3d(10, 0, 0)), [](double) { return AcGePoint3d(10, 10, 0); }, 0, 5.0},
        // Mirrored across the y axis the text fills the mirrored box, reading left to right.
        XformCase{"mirror across y", mirrorAbout(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)),
                  [](double w) { return AcGePoint3d(-10 - w, 5, 0); }, 0, 2.5},
        // Across the x axis it stays upright below the axis.
        XformCase{"mirror across x", mirrorAbout(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)),
                  [](double) { return AcGePoint3d(10, -7.5, 0); }, 0, 2.5},
        XformCase{"mirror across the diagonal", mirrorAbout(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)),
                  [](double) { return AcGePoint3d(7.5, 10, 0); }, M_PI / 2, 2.5}),
    [](const testing::TestParamInfo<XformCase>& i) {
        std::string n = i.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// With centred text the alignment point is what gets mirrored, from (10, 5) to (-10, 5). The
// position then follows from it, half a width to the left, since the text still reads left to
// right.
TEST(TextTransform, MirroredCentredTextKeepsItsAlignmentPointMirrored) {
    AcDbText t(AcGePoint3d(0, 0, 0), L"ABC", AcDbObjectId::kNull, 2.5);
    t.setHorizontalMode(AcDb::kTextCenter);
    t.setAlignmentPoint(AcGePoint3d(10, 5, 0));
    ASSERT_EQ(t.transformBy(mirrorAbout(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0))), Acad::eOk);
    expectNear(t.alignmentPoint(), AcGePoint3d(-10, 5, 0));
    expectNear(t.position(), AcGePoint3d(-10 - measured(L"ABC", 2.5).width / 2, 5, 0));
}

// %%d, %%p and %%c stand for the degree, plus-minus and diameter signs in either case, %%% for one
// percent sign, and %% with three digits for a character number: %%065 is A. Unknown codes stay as
// typed. %%u and %%o switch a line on and off and leave no character behind.
TEST(TextControlCodes, BecomeTheirCharactersAndRuns) {
    const struct {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {{L"45%%d", L"45\u00B0"},    {L"%%p0.05", L"\u00B10.05"}, {L"%%C20", L"\u230020"},
                 {L"100%%%", L"100%"},        {L"%%065B", L"AB"},          {L"%%x and %%", L"%%x and %%"},
                 {L"%%uAB%%uC", L"ABC"},      {L"%%o", L""}};
    for (const auto& c : cases) EXPECT_EQ(zk::db::decodeTextControlCodes(c.in).text, c.out);
    // Decodes to "ABCDE". Run positions count decoded characters and exclude the end, so the
    // underline from 1 to 3 covers "BC" and the overline from 4 to 5 covers "E".
    const auto d = zk::db::decodeTextControlCodes(L"A%%uBC%%uD%%oE");
    ASSERT_EQ(d.underlined.size(), 1u);
    EXPECT_EQ(d.underlined[0].begin, 1u);
    EXPECT_EQ(d.underlined[0].end, 3u);
    ASSERT_EQ(d.overlined.size(), 1u);
    EXPECT_EQ(d.overlined[0].begin, 4u);
    EXPECT_EQ(d.overlined[0].end, 5u) << "an open run ends with the text";
}

TEST(TextDrawing, DrawsDecodedTextInTheStyleOfItsRecord) {
    AcDbDatabase db;
    const AcDbObjectId style = zk::db::recordByName(&db, AcDbDatabase::kStyle, L"坐标标注", true);
    AcDbTextStyleTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, style, AcDb::kForWrite), Acad::eOk);
    rec->setFileName(L"simfang.ttf");
    rec->setFont(L"仿宋", false, false, 134, 0);
    // An ObjectARX object open for write cannot be opened for read elsewhere, so the record is
    // closed before a text draws with it.
    rec->close();

    // The underline is switched off before %%d, so the degree sign is drawn without it.
    AcDbText t(AcGePoint3d(1, 2, 0), L"%%uX=5%%u%%d", style, 3.0, 0.0);
    t.setWidthFactor(0.8);
    t.setOblique(0.25);
    t.mirrorInX(true);
    RecordingDraw draw;
    t.worldDraw(&draw);
    // These pointers lead into draw.items; nothing more is drawn into the recorder, so they stay
    // valid to the end of the test.
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, L"X=5\u00B0");
    EXPECT_EQ(texts[0]->fontFile, L"simfang.ttf");
    EXPECT_EQ(texts[0]->typeface, L"仿宋");
    EXPECT_DOUBLE_EQ(texts[0]->textHeight, 3.0);
    EXPECT_DOUBLE_EQ(texts[0]->widthFactor, 0.8);
    EXPECT_DOUBLE_EQ(texts[0]->oblique, 0.25);
    // Backward text: it runs along -x in a frame whose normal points down.
    EXPECT_TRUE(texts[0]->direction.isEqualTo(AcGeVector3d(-1, 0, 0)));
    EXPECT_TRUE(texts[0]->normal.isEqualTo(AcGeVector3d(0, 0, -1)));
    // The underline under "X=5", backward too.
    const auto lines = draw.ofKind(DrawnItem::kPolyline);
    // Guards the indexing below and shows that one underline run yields one line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->points[0].x, 1.0, 1e-12);
    EXPECT_LT(lines[0]->points[1].x, 1.0);
    // The underline lies 0.6 below the baseline at y = 2, which is a fifth of the text height of
    // 3.
    EXPECT_NEAR(lines[0]->points[0].y, 2.0 - 0.6, 1e-12);
}

// The steps build on one another: the text becomes right-aligned at (20, 0), is moved up by 5, and
// the later checks rely on that new place.
TEST(TextEditing, GripsSnapsAndTheStringCopy) {
    AcDbText t(AcGePoint3d(0, 0, 0), L"ABC", AcDbObjectId::kNull, 2.5);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    t.getGripPoints(grips, modes, ids);
    EXPECT_EQ(grips.length(), 1) << "a left text has its position only";

    t.setHorizontalMode(AcDb::kTextRight);
    t.setAlignmentPoint(AcGePoint3d(20, 0, 0));
    // The array still holds the grip from the first call, so it is emptied to count this call's
    // grips alone.
    grips.removeAll();
    t.getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 2);
    AcDbIntArray first;
    // Grip indices follow the order of getGripPoints, where 0 is the position and 1 the alignment
    // point.
    first.append(0);
    ASSERT_EQ(t.moveGripPointsAt(first, AcGeVector3d(0, 5, 0)), Acad::eOk);
    // The position grip moves the whole text.
    expectNear(t.alignmentPoint(), AcGePoint3d(20, 5, 0));

    AcGePoint3dArray snaps;
    t.getOsnapPoints(AcDb::kOsModeIns, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
    ASSERT_EQ(snaps.length(), 1);
    // The insertion snap of a justified text is its alignment point, not the left end of the
    // baseline.
    expectNear(snaps[0], AcGePoint3d(20, 5, 0));

    ACHAR* copy = t.textString();
    EXPECT_STREQ(copy, L"ABC");
    EXPECT_NE(copy, t.textStringConst());
    // textString hands out a buffer of its own that the caller must release with acutDelString;
    // the pointer from textStringConst stays with the text and must not be released.
    acutDelString(copy);
    const double before = t.position().x;
    // Changing the string has to recompute the position: the right end stays fixed at x = 20, so
    // extra width pushes the start to the left.
    t.setTextString(L"ABCDEF");
    EXPECT_LT(t.position().x, before) << "a longer right-aligned text starts further left";
    AcDbVoidPtrArray parts;
    EXPECT_EQ(t.explode(parts), Acad::eNotApplicable);
}

}  // namespace
