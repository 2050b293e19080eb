// Polylines cut at the boundary: the pieces inside, with the source's properties, widths at
// the cuts and elevation; curve-fit and spline-fit ones cut on their frame and fitted again.
#include <memory>
#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxPolyline.h"
#include "ArxBase/ArxSystemVar.h"
#include "ArxBase/ArxLine.h"
#include "ArxBase/OpenedObject.h"
#include "db/AdsCodes.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbPolyline.h"
#include "ed/AcedCommand.h"
#include "ed/AcedSelection.h"
#include "module/extract/RegionExtraction.h"

using zk::support::Opened;
using zk::support::PolylinePiece;

namespace {

AcGePoint3dArray pointsOf(const PolylinePiece& piece) {
    AcGePoint3dArray out;
    for (const AcGePoint3d& p : piece.points) out.append(p);
    return out;
}

AcGeDoubleArray listOf(const std::vector<double>& values) {
    AcGeDoubleArray out;
    for (double v : values) out.append(v);
    return out;
}

// The piece takes the source's common properties and extended data.
void takeProperties(AcDbObjectId pieceId, AcDbObjectId sourceId) {
    ArxEntity::Arx_SetPropertiesFrom(pieceId, sourceId);
    Opened<AcDbEntity> source(sourceId, AcDb::kForRead);
    if (!source) return;
    // The resbuf chain belongs to this function from here on: it is released at the end even when
    // the piece cannot be opened for writing.
    resbuf* xdata = source->xData();
    if (xdata == nullptr) return;
    Opened<AcDbEntity> piece(pieceId, AcDb::kForWrite);
    if (piece) piece->setXData(xdata);
    acutRelRb(xdata);
}

// A lightweight polyline piece (of a lightweight, simple 2D polyline), with its widths.
AcDbObjectId makeLightweightPiece(const PolylinePiece& piece) {
    const AcGePoint3dArray points = pointsOf(piece);
    const AcGeDoubleArray bulges = listOf(piece.bulges);
    const AcDbObjectId id = piece.closed ? ArxPolyline::Arx_CreateClosePolyine(points, bulges)
                                         : ArxPolyline::Arx_CreatePolyine(points, bulges);
    // Creation takes only points and bulges, so the widths follow in a second step, which needs a
    // valid id.
    if (!id.isNull()) ArxPolyline::Arx_ChangeAllPLWidth(id, listOf(piece.startWidths), listOf(piece.endWidths));
    return id;
}

// A 3D polyline piece: its vertices keep their own z.
AcDbObjectId make3dPiece(const PolylinePiece& piece) {
    auto pl = std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, pointsOf(piece),
                                               piece.closed ? Adesk::kTrue : Adesk::kFalse);
    AcDbObjectId id;
    // On failure the unique_ptr still owns the polyline and deletes it. On success the database
    // owns it, so the pointer is released and the object only closed; deleting it then would
    // corrupt the drawing.
    if (ArxEntity::Arx_addToModelSpace(pl.get(), id) != Acad::eOk) return AcDbObjectId::kNull;
    pl.release()->close();
    return id;
}

// Runs PEDIT on the polyline with one option, its echo off.
void pedit(AcDbObjectId id, const ACHAR* option) {
    // PEDIT takes an entity name, not an object id; if the conversion fails, the polyline stays as
    // it was.
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return;
    acedCommand(RTSTR, L"PEDIT", RTENAME, name, RTSTR, option, RTSTR, L"", 0);
}

// Keeps CMDECHO at 0 for the scope.
class EchoOff {
public:
    EchoOff() : m_had(ArxSystemVar::Arx_getSysVar(L"CMDECHO", m_echo) != 0) { ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0); }
    ~EchoOff() {
        // The old value is put back only if it was really read; otherwise m_echo is just its
        // default.
        if (m_had) ArxSystemVar::Arx_setSysVar(L"CMDECHO", m_echo);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    // Must stay declared before m_had: members are initialised in declaration order, and m_had's
    // initialiser writes the saved value into m_echo. The other way round, the default 1 would
    // overwrite it.
    int m_echo = 1;
    bool m_had;
};

// The thickness of a lightweight or 2D polyline; 0 for anything else.
double thicknessOf(AcDbObjectId id) {
    Opened<AcDbEntity> ent(id, AcDb::kForRead);
    if (const AcDbPolyline* pl = ent ? AcDbPolyline::cast(ent.get()) : nullptr) return pl->thickness();
    if (const AcDb2dPolyline* pl = ent ? AcDb2dPolyline::cast(ent.get()) : nullptr) return pl->thickness();
    return 0.0;
}

void setThickness(AcDbObjectId id, double thickness) {
    Opened<AcDbEntity> ent(id, AcDb::kForWrite);
    if (AcDbPolyline* pl = ent ? AcDbPolyline::cast(ent.get()) : nullptr) pl->setThickness(thickness);
    if (AcDb2dPolyline* pl = ent ? AcDb2dPolyline::cast(ent.get()) : nullptr) pl->setThickness(thickness);
}

enum class Kind { kNone, kLightweight, k2d, k3d };

// Besides the kind, sets type, which stays k2dSimplePoly for everything but a 2D polyline.
// clipPolyline relies on this to send lightweight polylines down the same route as simple 2D ones.
Kind kindOf(AcDbObjectId id, AcDb::Poly2dType& type) {
    type = AcDb::k2dSimplePoly;
    Opened<AcDbEntity> ent(id, AcDb::kForRead);
    if (!ent) return Kind::kNone;
    if (AcDbPolyline::cast(ent.get())) return Kind::kLightweight;
    if (const AcDb2dPolyline* pl = AcDb2dPolyline::cast(ent.get())) {
        type = pl->polyType();
        return Kind::k2d;
    }
    return AcDb3dPolyline::cast(ent.get()) ? Kind::k3d : Kind::kNone;
}

}  // namespace

AcDbObjectId make2dPolyline(const AcGePoint3dArray& points, AcDb::Poly2dType type, const AcGeDoubleArray* startWidths,
                            const AcGeDoubleArray* endWidths, bool closed) {
    auto pl = std::make_unique<AcDb2dPolyline>();
    for (int i = 0; i < points.length(); ++i) {
        // A missing or too short width list counts as width 0 for the remaining vertices; with 5
        // points and 3 widths, vertices 3 and 4 get 0.
        const double w0 = startWidths && i < startWidths->length() ? (*startWidths)[i] : 0.0;
        const double w1 = endWidths && i < endWidths->length() ? (*endWidths)[i] : 0.0;
        pl->appendVertex(new AcDb2dVertex(points[i], 0.0, w0, w1));
    }
    if (closed) pl->makeClosed();
    // Set after the vertices and the closing, so that the type applies to the complete frame.
    pl->setPolyType(type);
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(pl.get(), id) != Acad::eOk) return AcDbObjectId::kNull;
    pl.release()->close();
    return id;
}

int polylineElevation(AcDbObjectId polylineId, double& elevation) {
    elevation = 0.0;
    {
        // This scope closes the entity before the curve helper below is handed the same id.
        Opened<AcDbEntity> ent(polylineId, AcDb::kForRead);
        if (!ent) return 0;
        if (const AcDbPolyline* pl = AcDbPolyline::cast(ent.get())) {
            elevation = pl->elevation();
            return 1;
        }
        if (const AcDb2dPolyline* pl = AcDb2dPolyline::cast(ent.get())) {
            elevation = pl->elevation();
            return 1;
        }
        if (!AcDb3dPolyline::cast(ent.get())) return 0;
    }
    AcGePoint3d start, end;
    // If the end points cannot be read, elevation keeps the 0.0 set at the start.
    if (ArxCurve::Arx_GetCurveSEPoint(polylineId, start, end)) elevation = start.z;
    return 0;
}

void clipVertexPolyline(AcDbObjectId polylineId, AcDbObjectId boundaryId, const PieceMaker& makePiece,
                        AcDbObjectIdArray& pieceIds, AcDbObjectId wholeCopyOf) {
    AcGePoint3dArray meets;
    ArxEntity::Arx_GetintersectPtOfent(polylineId, boundaryId, meets, 0);
    // No intersection is taken as lying wholly inside, without a test here. cutByBoundary passes
    // only entities selected with the boundary's points, and another caller has to choose its
    // polylines likewise.
    if (meets.isEmpty()) {
        AcDbObjectId copy;
        if (ArxEntity::Arx_CopyEntity(wholeCopyOf, copy)) pieceIds.append(copy);
        return;
    }
    zk::support::PolylineShape shape;
    zk::support::Outline outline;
    // An unreadable polyline or boundary gives no pieces at all, not a whole copy.
    if (!zk::support::readPolyline(polylineId, shape) || !zk::support::Outline::fromEntity(boundaryId, outline)) return;
    zk::support::VertexWidths widths;
    AcGeDoubleArray starts, ends;
    // When the widths cannot be read, both vectors stay empty and the cutting goes on without
    // them.
    if (ArxPolyline::Arx_GetAllPLWidth(polylineId, starts, ends)) {
        widths.start.assign(starts.begin(), starts.end());
        widths.end.assign(ends.begin(), ends.end());
    }
    for (const PolylinePiece& piece : zk::support::piecesInside(shape, widths, outline)) {
        const AcDbObjectId id = makePiece(piece);
        // A piece that could not be made is dropped; the others are still collected.
        if (id.isNull()) continue;
        // Properties come from wholeCopyOf, because polylineId may be the temporary frame of a
        // fitted polyline.
        takeProperties(id, wholeCopyOf);
        pieceIds.append(id);
    }
}

void clipPolyline(AcDbObjectId polylineId, AcDbObjectId boundaryId, AcDbObjectIdArray& pieceIds) {
    // Clears what the caller's array held, so every early return below leaves it empty or with
    // this polyline's pieces only.
    pieceIds.setLogicalLength(0);
    AcDb::Poly2dType type = AcDb::k2dSimplePoly;
    const Kind kind = kindOf(polylineId, type);
    if (kind == Kind::kNone) return;
    if (kind == Kind::k3d) {
        // Its vertices keep their heights: no elevation is laid on the pieces.
        clipVertexPolyline(polylineId, boundaryId, make3dPiece, pieceIds, polylineId);
        return;
    }
    if (type == AcDb::k2dSimplePoly) {
        clipVertexPolyline(polylineId, boundaryId, makeLightweightPiece, pieceIds, polylineId);
    } else {
        // Curve-fit and spline-fit: cut on the frame of a decurved copy, each piece fitted
        // again the way the source is.
        AcDbObjectId frame;
        // PEDIT changes the entity it is given, so it works on a copy and the source keeps its
        // curve.
        if (!ArxEntity::Arx_CopyEntity(polylineId, frame)) return;
        {
            // The inner scope restores CMDECHO right after PEDIT, before any clipping starts.
            EchoOff quiet;
            pedit(frame, L"D");
        }
        // The maker matches PieceMaker, which passes just the piece; the source's fit type travels
        // in the capture.
        auto fitted = [type](const PolylinePiece& piece) {
            const AcGeDoubleArray starts = listOf(piece.startWidths), ends = listOf(piece.endWidths);
            return make2dPolyline(pointsOf(piece), type, &starts, &ends, piece.closed);
        };
        // Intersections are sought on the straight frame, not on the fitted curve. If the frame
        // does not meet the boundary, the source itself is copied, curve included.
        clipVertexPolyline(frame, boundaryId, fitted, pieceIds, polylineId);
        // The frame served only as geometry to cut; left in place it would remain in the drawing
        // as an extra polyline.
        ArxEntity::Arx_EraseEntity(frame);
    }
    double elevation = 0.0;
    // The return value is not needed: 3D polylines have left already, and a failed read gives
    // elevation 0.0.
    polylineElevation(polylineId, elevation);
    const double thickness = thicknessOf(polylineId);
    // Runs over whole copies as well as cut pieces. A thickness of 0 is skipped, which spares
    // opening each piece for writing.
    for (const AcDbObjectId& id : pieceIds) {
        ArxPolyline::Arx_SetAllPLElevation(id, elevation);
        if (thickness != 0.0) setThickness(id, thickness);
    }
}
