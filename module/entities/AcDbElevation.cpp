/*
 * Files, draws, explodes and edits an elevation mark made of four points, a value text and an
 * optional fill. One field table serves both the binary and the DXF form. Drawing and explosion
 * both ask placeElevationText for the text's place, so they agree on it. The text style belongs to
 * one drawing: useTextStyleOf settles it after either kind of read and again before drawing, and
 * returns at once when it is already settled. readyOnAnyThread reports that same condition without
 * changing the mark.
 */
#include "module/entities/AcDbElevation.h"

#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxHatch.h"
#include "ArxBase/ArxPolyline.h"
#include "ArxBase/ArxText.h"
#include "base/AcutString.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbSymbolTables.h"
#include "db/LineWeights.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbText.h"
#include "ge/AcGeVector2d.h"
#include "gi/AcGiWorldDraw.h"
#include "module/entities/AnnotationFields.h"
#include "module/entities/DrawnTextStyle.h"
#include "module/entities/ElevationGeometry.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/TextStyles.h"

ZK_DEFINE_CUSTOM_CLASS(AcDbElevation, AcDbEntity, 29, 1, 3071, L"AcDbElevation", L"AcDbElevation")

namespace {

constexpr double kPlainTextWidth = 0.7;     // drawn texts when the style is missing
constexpr double kExplodedTextWidth = 0.8;

// The stored number is unsigned, so it is made signed first: 65535 becomes -1, which is "by
// layer".
AcDb::LineWeight asLineWeight(Adesk::UInt16 stored) { return zk::db::toLineWeight(static_cast<Adesk::Int16>(stored)); }

// Makes a layer the working drawing's current one for its lifetime.
class CurrentLayerSwitch {
public:
    // A null db afterwards means there is nothing to restore, either because no working database
    // exists or because the switch was refused.
    explicit CurrentLayerSwitch(AcDbObjectId layer) : db(acdbHostApplicationServices()->workingDatabase()) {
        if (db == nullptr) return;
        previous = db->clayer();
        if (db->setClayer(layer) != Acad::eOk) db = nullptr;
    }
    ~CurrentLayerSwitch() {
        if (db != nullptr) db->setClayer(previous);
    }
    // A copy would put the previous layer back a second time, possibly while the original switch
    // is still meant to hold.
    CurrentLayerSwitch(const CurrentLayerSwitch&) = delete;
    CurrentLayerSwitch& operator=(const CurrentLayerSwitch&) = delete;

private:
    AcDbDatabase* db;
    AcDbObjectId previous;
};

}  // namespace

// The style found here is the working database's, which need not be the drawing the mark ends up
// in; useTextStyleOf replaces it when they differ.
AcDbElevation::AcDbElevation() : textStyleName(kElevationStyleName) {
    hasTextStyle = ensureTextStyle(textStyleName, textStyleId);
    ArxText::Arx_getTextStyleFromId(giTextStyle, textStyleId);
}

AcDbElevation::~AcDbElevation() = default;

// A mark outside any database counts as settled and keeps the style from its constructor. Inside
// one, the style must exist and belong to that same database. While the drawing lacks the style
// this stays false, so each draw looks for it again.
bool AcDbElevation::textStyleSettledFor(const AcDbDatabase* db) const {
    return db == nullptr || (hasTextStyle && textStyleId.database() == db);
}

// The cast is unchecked: the caller must pass an AcDbElevation.
bool AcDbElevation::readyOnAnyThread(const AcDbEntity* entity) {
    const auto* self = static_cast<const AcDbElevation*>(entity);
    return self->textStyleSettledFor(self->database());
}

void AcDbElevation::useTextStyleOf(AcDbDatabase* db) {
    if (textStyleSettledFor(db)) return;
    takeDrawingTextStyle(db, textStyleName, hasTextStyle, textStyleId, giTextStyle);  // never another drawing's
}

// ---- filing ----

namespace zk::db {
// Reaches the private members through the friend declaration in the class. Existing drawings hold
// marks filed with these fields, so changing a group code or a field's kind changes how those
// files are read.
template <>
struct FieldsOf<AcDbElevation> {
    static constexpr FieldTable table{markedSubclass("AcDbElevation"),
                                      field(10, &AcDbElevation::tipPoint),
                                      field(11, &AcDbElevation::lineStart),
                                      field(12, &AcDbElevation::cornerPoint),
                                      field(13, &AcDbElevation::lineEnd),
                                      field<zk::module::TextField>(1, &AcDbElevation::elevationText),
                                      field(40, &AcDbElevation::textHeight),
                                      field<zk::module::LineWeightField>(70, &AcDbElevation::lineWeight),
                                      field<zk::module::Int16Field>(71, &AcDbElevation::colorIndex),
                                      field(290, &AcDbElevation::filled)};
};
}  // namespace zk::db

using Fields = zk::db::FieldsOf<AcDbElevation>;

// The binary form starts with the maintenance release the object was born in.
Acad::ErrorStatus AcDbElevation::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    // The common entity data goes first, then the release number, then the table; dwgInFields must
    // read in exactly this order.
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDb::AcDbDwgVersion birth;
    AcDb::MaintenanceReleaseVersion birthMaint;
    getObjectBirthVersion(birth, birthMaint);
    filer->writeInt16(static_cast<Adesk::Int16>(birthMaint));
    return Fields::table.dwgOut(*this, filer);
}

Acad::ErrorStatus AcDbElevation::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Read only to move the filer past it; without this the fields after it would be read from the
    // wrong place.
    Adesk::Int16 birthMaint = 0;  // every version reads the same
    filer->readInt16(&birthMaint);
    es = Fields::table.dwgIn(*this, filer);
    // Runs even when the table reports an error, whose status is still returned. From here the
    // mark no longer relies on the style of the database that was current when it was constructed.
    useTextStyleOf(filer->database());
    return es;
}

Acad::ErrorStatus AcDbElevation::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    return es != Acad::eOk ? es : Fields::table.dxfOut(*this, filer);
}

// Older writers stored only the common groups: the mark keeps its defaults. Groups of later
// versions are kept and written back as they came.
Acad::ErrorStatus AcDbElevation::dxfInFields(AcDbDxfFiler* filer) {
    // Reads no group of the mark itself: those are taken by dxfInGroup. The style is settled only
    // after the base class has finished.
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    useTextStyleOf(filer->database());
    return es;
}

bool AcDbElevation::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    // The mark's own table is asked first, and the base class sees only the groups it declines.
    return Fields::table.dxfIn(*this, filer, item) || AcDbEntity::dxfInGroup(filer, item);
}

bool AcDbElevation::isOwnSubclassMarker(std::string_view marker) const {
    return Fields::table.hasSubclass(marker) || AcDbEntity::isOwnSubclassMarker(marker);
}

// ---- drawing ----

Adesk::Boolean AcDbElevation::subWorldDraw(AcGiWorldDraw* mode) {
    assertReadEnabled();
    useTextStyleOf(database());
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    AcGiWorldGeometry& geometry = mode->geometry();
    traits.setColor(colorIndex);
    // The fill is drawn before the outline so that the lines lie on top of it.
    if (filled) {
        traits.setFillType(kAcGiFillAlways);
        const AcGePoint3d triangle[3] = {tipPoint, lineStart, cornerPoint};
        geometry.polygon(3, triangle);
    }
    // Traits stay in force for the geometry that follows, so filling is switched off again before
    // the outline and text.
    traits.setFillType(kAcGiFillNever);
    traits.setLineWeight(asLineWeight(lineWeight));
    // The top of the triangle is left open: the text line starts at its corner.
    const AcGePoint3d segments[3][2] = {{lineStart, tipPoint}, {tipPoint, cornerPoint}, {lineStart, lineEnd}};
    for (const auto& segment : segments) geometry.polyline(2, segment);

    const ElevationTextPlace place = placeElevationText(lineStart, lineEnd, textHeight);
    const AcGeVector3d normal(0.0, 0.0, 1.0);
    if (hasTextStyle)
        geometry.text(place.position, normal, place.direction, elevationText.GetString(),
                      elevationText.GetLength(), Adesk::kFalse, drawnTextStyle(giTextStyle, textHeight));
    else
        geometry.text(place.position, normal, place.direction, textHeight, kPlainTextWidth, 0.0,
                      elevationText.GetString());
    return Adesk::kTrue;
}

// ---- editing ----

Acad::ErrorStatus AcDbElevation::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    tipPoint.transformBy(xform);
    lineStart.transformBy(xform);
    cornerPoint.transformBy(xform);
    lineEnd.transformBy(xform);
    return Acad::eOk;
}

// The three lines and the text are new objects that pass to the caller through entitySet. The fill
// takes another way: it is created directly as a database entity and is not in the set, so the
// caller is handed four pieces for a filled mark too.
Acad::ErrorStatus AcDbElevation::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    AcDbObjectId styleId;
    ensureTextStyle(textStyleName, styleId);
    const AcDbObjectId layer = layerId();

    const AcGePoint3d segments[3][2] = {{tipPoint, lineStart}, {tipPoint, cornerPoint}, {lineStart, lineEnd}};
    for (const auto& segment : segments) {
        auto* line = new AcDbLine(segment[0], segment[1]);
        line->setColorIndex(colorIndex);
        line->setLineWeight(asLineWeight(lineWeight));
        line->setLayer(layer);
        entitySet.append(line);
    }

    const ElevationTextPlace place = placeElevationText(lineStart, lineEnd, textHeight);
    auto* text = new AcDbText(place.position, elevationText.GetString());
    text->setHeight(textHeight);
    text->setHorizontalMode(AcDb::kTextLeft);
    // AcDbText wants an angle where the drawing used a vector: a direction of (0, 5) gives pi / 2.
    text->setRotation(AcGeVector2d(place.direction.x, place.direction.y).angle());
    text->setAlignmentPoint(place.position);
    text->setWidthFactor(kExplodedTextWidth);
    text->setColorIndex(colorIndex);
    text->setTextStyle(styleId);
    text->setLayer(layer);
    entitySet.append(text);

    if (filled) {
        // The fill goes into the drawing itself, on the mark's layer. Its outline is made on
        // that layer too, so that it can be erased again whatever the current layer is.
        const CurrentLayerSwitch onMarkLayer(layer);
        AcGePoint3dArray corners;
        corners.append(tipPoint);
        corners.append(lineStart);
        corners.append(cornerPoint);
        AcGeDoubleArray bulges;
        // A bulge of 0 is a straight side; a closed outline of three corners has three sides.
        for (int i = 0; i < 3; ++i) bulges.append(0.0);
        const AcDbObjectId outline = ArxPolyline::Arx_CreateClosePolyine(corners, bulges);
        AcDbObjectId hatch;
        // The hatch id is used only when the hatch was made.
        if (ArxHatch::Arx_HatchEntUseColor(outline, colorIndex, hatch)) ArxEntity::Arx_ChangeEntLayer(hatch, layer);
        // The outline only served as the hatch's boundary, so it goes whether or not the hatch
        // succeeded, and not before the hatch has been built from it.
        ArxEntity::Arx_EraseEntity(outline);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbElevation::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(tipPoint);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbElevation::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty() || offset.isZeroLength()) return Acad::eOk;
    // Index 0 is the tip, the one grip handed out. Both early returns come before
    // assertWriteEnabled, so a move that concerns no grip leaves the mark unmodified.
    if (!indices.contains(0)) return Acad::eOk;
    assertWriteEnabled();
    // All four points take the same offset, which keeps the triangle's shape and the text line's
    // length.
    tipPoint += offset;
    lineStart += offset;
    cornerPoint += offset;
    lineEnd += offset;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbElevation::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    snapPoints.append(tipPoint);
    snapPoints.append(lineStart);
    snapPoints.append(lineEnd);
    return Acad::eOk;
}
