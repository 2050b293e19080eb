/*
 * Reads, creates and edits polylines, passing vertex data as parallel lists in which entry i
 * belongs to vertex i. Vertex reading and point location go through readPolyline, while the width
 * and elevation routines cast the opened entity to the lightweight, 2D or 3D class and treat each
 * in its own way. New polylines come from createPolyline, which both public create methods share
 * and which adds them to model space. The list-filling methods empty their output first, so a
 * failure leaves it empty.
 */
#include "ArxBase/ArxPolyline.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "ArxBase/ArxEntity.h"
#include "ArxBase/OpenedObject.h"
#include "ArxBase/PolylineShape.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbPolyline.h"
#include "ge/Bulge.h"

ZK_SUPPORT_CLASS_DEFINE(ArxPolyline)

using zk::support::Opened;
using zk::support::PolylineShape;

int ArxPolyline::Arx_TakeAllPLinePtArr(AcDbObjectId id, AcGePoint3dArray& points) {
    AcGeDoubleArray bulges;
    return Arx_TakeAllPLinePtArr(id, points, bulges);
}

int ArxPolyline::Arx_TakeAllPLinePtArr(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
    points.setLogicalLength(0);
    bulges.setLogicalLength(0);
    PolylineShape shape;
    if (!zk::support::readPolyline(id, shape)) return 0;
    for (size_t i = 0; i < shape.points.size(); ++i) {
        points.append(shape.points[i]);
        bulges.append(shape.bulges[i]);
    }
    // A closed shape gets its first point again at the end, so a square comes out as five points
    // with five bulges.
    if (shape.closed && shape.points.size() > 1) {
        points.append(shape.points.front());
        bulges.append(0.0);
    } else if (!bulges.isEmpty()) {
        // No segment leaves the last vertex of an open shape, so a bulge stored there is dropped.
        bulges.last() = 0.0;
    }
    return 1;
}

// A hit on vertex k sets index to -k, and a hit along segment s, counted from 0, sets it to s + 1.
// Vertex 2 thus gives -2, the first vertex 0 and the first segment 1. When the result is 0, index
// is untouched.
int ArxPolyline::Arx_JudgeptOn2dPline(AcDbObjectId id, const AcGePoint3d& point, int& index) {
    PolylineShape shape;
    if (!zk::support::readPolyline(id, shape) || shape.points.empty()) return 0;
    const AcGePoint2d p = zk::support::toPlan(point);
    double scale = std::max(std::abs(p.x), std::abs(p.y));
    for (const AcGePoint3d& v : shape.points) scale = std::max({scale, std::abs(v.x), std::abs(v.y)});
    // The tolerance grows with the largest coordinate, as rounding does: at 1000 it is about 1e-6.
    const double tol = 1e-9 * (1.0 + scale);
    // Vertices come first because a vertex also lies on its segments and would otherwise be
    // reported as a segment.
    for (size_t k = 0; k < shape.points.size(); ++k) {
        if (zk::support::toPlan(shape.points[k]).distanceTo(p) <= tol) {
            index = -static_cast<int>(k);
            return 1;
        }
    }
    for (int s = 0; s < shape.segmentCount(); ++s) {
        const AcGePoint2d a = zk::support::toPlan(shape.points[s]);
        const AcGePoint2d b = zk::support::toPlan(shape.points[shape.segmentEnd(s)]);
        if (zk::ge::segmentClosestPoint(a, b, shape.bulges[s], p).distanceTo(p) <= tol) {
            index = s + 1;
            return 1;
        }
    }
    return 0;
}

static AcDbObjectId createPolyline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, bool closed) {
    if (points.length() < 2) return AcDbObjectId::kNull;
    auto pl = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(points.length()));
    for (int i = 0; i < points.length(); ++i) {
        // Missing bulges count as 0, so a short or empty list is allowed; Arx_Draw passes an empty
        // one for straight edges.
        const double bulge = i < bulges.length() ? bulges[i] : 0.0;
        pl->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y), bulge);
    }
    // A lightweight polyline has a single elevation, so the first point's z stands for all and the
    // others are dropped.
    pl->setElevation(points[0].z);
    pl->setClosed(closed);
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(pl.get(), id) != Acad::eOk) return AcDbObjectId::kNull;
    pl.release()->close();
    return id;
}

AcDbObjectId ArxPolyline::Arx_CreatePolyine(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges) {
    return createPolyline(points, bulges, false);
}

AcDbObjectId ArxPolyline::Arx_CreateClosePolyine(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges) {
    return createPolyline(points, bulges, true);
}

int ArxPolyline::Arx_GetAllPLWidth(AcDbObjectId id, AcGeDoubleArray& startWidths, AcGeDoubleArray& endWidths) {
    startWidths.setLogicalLength(0);
    endWidths.setLogicalLength(0);
    Opened<AcDbEntity> ent(id, AcDb::kForRead);
    if (!ent) return 0;
    if (const AcDbPolyline* pl = AcDbPolyline::cast(ent.get())) {
        for (unsigned int i = 0; i < pl->numVerts(); ++i) {
            double s = 0.0, e = 0.0;
            pl->getWidthsAt(i, s, e);
            startWidths.append(s);
            endWidths.append(e);
        }
        return 1;
    }
    if (const AcDb2dPolyline* pl2 = AcDb2dPolyline::cast(ent.get())) {
        std::unique_ptr<AcDbObjectIterator> it(pl2->vertexIterator());
        for (it->start(); !it->done(); it->step()) {
            const AcDb2dVertex* v = AcDb2dVertex::cast(it->entity());
            // Spline control vertices are left out here and in Arx_ChangeAllPLWidth, so both
            // number the vertices alike and widths read here can be written back there.
            if (v == nullptr || v->vertexType() == AcDb::k2dSplineCtlVertex) continue;
            startWidths.append(v->startWidth());
            endWidths.append(v->endWidth());
        }
        return 1;
    }
    // A 3D polyline has no widths: it succeeds with both lists empty.
    return AcDb3dPolyline::cast(ent.get()) ? 1 : 0;
}

// Entry i of the list, or its last one past the end.
static bool widthAt(const AcGeDoubleArray& list, int i, double& width) {
    // An empty list leaves width untouched; with {2, 5}, vertices 0 to 3 get 2, 5, 5, 5.
    if (list.isEmpty()) return false;
    width = list[std::min(i, list.length() - 1)];
    return true;
}

int ArxPolyline::Arx_ChangeAllPLWidth(AcDbObjectId id, const AcGeDoubleArray& startWidths,
                                      const AcGeDoubleArray& endWidths) {
    Opened<AcDbEntity> ent(id, AcDb::kForWrite);
    if (!ent) return 0;
    if (AcDbPolyline* pl = AcDbPolyline::cast(ent.get())) {
        for (unsigned int i = 0; i < pl->numVerts(); ++i) {
            double s = 0.0, e = 0.0;
            // The present widths are loaded first, so an empty list keeps that side as it was.
            pl->getWidthsAt(i, s, e);
            widthAt(startWidths, static_cast<int>(i), s);
            widthAt(endWidths, static_cast<int>(i), e);
            pl->setWidthsAt(i, s, e);
        }
        return 1;
    }
    if (AcDb2dPolyline* pl2 = AcDb2dPolyline::cast(ent.get())) {
        std::unique_ptr<AcDbObjectIterator> it(pl2->vertexIterator());
        int i = 0;
        for (it->start(); !it->done(); it->step()) {
            AcDb2dVertex* v = nullptr;
            if (pl2->openVertex(v, it->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
            if (v->vertexType() != AcDb::k2dSplineCtlVertex) {
                double w = 0.0;
                if (widthAt(startWidths, i, w)) v->setStartWidth(w);
                if (widthAt(endWidths, i, w)) v->setEndWidth(w);
                ++i;
            }
            v->close();
        }
        return 1;
    }
    return AcDb3dPolyline::cast(ent.get()) ? 1 : 0;
}

int ArxPolyline::Arx_SetAllPLElevation(AcDbObjectId id, double elevation) {
    Opened<AcDbEntity> ent(id, AcDb::kForWrite);
    if (!ent) return 0;
    if (AcDbPolyline* pl = AcDbPolyline::cast(ent.get())) {
        pl->setElevation(elevation);
        return 1;
    }
    if (AcDb2dPolyline* pl2 = AcDb2dPolyline::cast(ent.get())) return pl2->setElevation(elevation) == Acad::eOk;
    AcDb3dPolyline* pl3 = AcDb3dPolyline::cast(ent.get());
    if (pl3 == nullptr) return 0;
    // A 3D polyline has no elevation of its own, so its vertices are moved one by one, with x and
    // y kept.
    std::unique_ptr<AcDbObjectIterator> it(pl3->vertexIterator());
    for (it->start(); !it->done(); it->step()) {
        AcDb3dPolylineVertex* v = nullptr;
        if (pl3->openVertex(v, it->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
        AcGePoint3d p = v->position();
        p.z = elevation;
        v->setPosition(p);
        v->close();
    }
    return 1;
}
