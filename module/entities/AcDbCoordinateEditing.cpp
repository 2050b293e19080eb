// How a coordinate annotation draws and behaves under the host's editing: explosion, grips,
// snap points and transformations.
#include <array>

#include "db/AcDbLine.h"
#include "db/AcDbText.h"
#include "db/LineWeights.h"
#include "gi/AcGiWorldDraw.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/entities/CoordinateGeometry.h"
#include "module/entities/DrawnTextStyle.h"
#include "module/frame/TextStyles.h"

namespace {

constexpr double kExplodedWidthFactor = 0.8;
constexpr double kPlainTextWidthFactor = 0.7;
// Grip 0, the annotated point, does not move.
constexpr int kKneeGrip = 1, kEndGrip = 2;

}  // namespace

Adesk::Boolean AcDbCoordinate::subWorldDraw(AcGiWorldDraw* mode) {
    assertReadEnabled();
    // Comes before the loop below reads hasTextStyle and giTextStyle, so that the choice between
    // styled and plain text is made for the drawing the annotation is in.
    useTextStyleOf(database());
    mode->subEntityTraits().setColor(colorIndex);
    mode->subEntityTraits().setLineWeight(zk::db::toLineWeight(static_cast<Adesk::Int16>(lineWeight)));
    const AcGePoint3d leader[2] = {notePoint, kneePoint};
    const AcGePoint3d textLine[2] = {kneePoint, endPoint};
    mode->geometry().polyline(2, leader);
    mode->geometry().polyline(2, textLine);

    const CoordinateTextPlacement placed = placeCoordinateTexts(kneePoint, endPoint, textHeight, textGap);
    const AcGeVector3d normal(0.0, 0.0, 1.0);
    // Holds pointers to the two member strings, so drawing copies no text; the array must not
    // outlive this call.
    const std::array<std::pair<const CString*, AcGePoint3d>, 2> texts = {
        std::pair{&upperText, placed.upperPosition}, std::pair{&lowerText, placed.lowerPosition}};
    const AcGiTextStyle style = drawnTextStyle(giTextStyle, textHeight);
    for (const auto& [text, position] : texts) {
        if (hasTextStyle)
            mode->geometry().text(position, normal, placed.direction, text->GetString(), text->GetLength(),
                                  Adesk::kFalse, style);
        else
            mode->geometry().text(position, normal, placed.direction, textHeight, kPlainTextWidthFactor, 0.0,
                                  text->GetString());
    }
    return Adesk::kTrue;
}

// Builds two lines and two texts, in that order, and hands them over through entitySet. They are
// created with new and not added to a database here, so they belong to the caller afterwards.
Acad::ErrorStatus AcDbCoordinate::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    AcDbObjectId styleId;
    // The method is const, so the style is looked up into a local id and the entity itself stays
    // unchanged.
    ensureTextStyle(textStyleName, styleId);
    const auto weight = zk::db::toLineWeight(static_cast<Adesk::Int16>(lineWeight));
    for (const auto& [from, to] : {std::pair{notePoint, kneePoint}, std::pair{kneePoint, endPoint}}) {
        auto* line = new AcDbLine(from, to);
        line->setColorIndex(colorIndex);
        line->setLineWeight(weight);
        line->setLayer(layerId());
        entitySet.append(line);
    }
    const CoordinateTextPlacement placed = placeCoordinateTexts(kneePoint, endPoint, textHeight, textGap);
    for (const auto& [text, position] :
         {std::pair{upperText, placed.upperPosition}, std::pair{lowerText, placed.lowerPosition}}) {
        auto* piece = new AcDbText(position, text.GetString());
        piece->setHeight(textHeight);
        piece->setHorizontalMode(AcDb::kTextLeft);
        piece->setRotation(placed.rotation);
        // Position and alignment point are given the same value, so the text starts at the
        // computed left end whichever of the two is used.
        piece->setAlignmentPoint(position);
        piece->setWidthFactor(kExplodedWidthFactor);
        piece->setColorIndex(colorIndex);
        piece->setTextStyle(styleId);
        piece->setLayer(layerId());
        entitySet.append(piece);
    }
    return Acad::eOk;
}

// The order of the appends sets the grip indices: note 0, knee 1, end 2. kKneeGrip and kEndGrip
// depend on it.
Acad::ErrorStatus AcDbCoordinate::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                   AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(notePoint);
    gripPoints.append(kneePoint);
    gripPoints.append(endPoint);
    return Acad::eOk;
}

// Either of the two movable grips shifts knee and end together, so the text line keeps its length
// and direction. With both grips selected the offset still applies once: an offset of (5, 0) moves
// each point by 5, not 10.
Acad::ErrorStatus AcDbCoordinate::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    // Returns before assertWriteEnabled, so an empty move does not mark the entity as modified.
    if (indices.isEmpty() || offset.isZeroLength()) return Acad::eOk;
    assertWriteEnabled();
    if (indices.contains(kKneeGrip) || indices.contains(kEndGrip)) {
        kneePoint += offset;
        endPoint += offset;
    }
    return Acad::eOk;
}

// The snap mode is ignored: the same three points are offered whatever the user asked for.
Acad::ErrorStatus AcDbCoordinate::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                    const AcGePoint3d&, const AcGeMatrix3d&,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    snapPoints.append(notePoint);
    snapPoints.append(kneePoint);
    snapPoints.append(endPoint);
    return Acad::eOk;
}

// Only the points are transformed. A scale by 2 doubles the leader and the text line, while
// textHeight and textGap keep their values.
Acad::ErrorStatus AcDbCoordinate::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    notePoint = xform * notePoint;
    kneePoint = xform * kneePoint;
    endPoint = xform * endPoint;
    return Acad::eOk;
}
