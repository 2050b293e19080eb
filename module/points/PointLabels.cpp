#include "module/points/PointLabels.h"

#include <algorithm>
#include <cmath>

#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxLayer.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbExtents.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/entities/AcDbCurve.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPoint.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/AcDbText.h"
#include "ed/AcedStatusBar.h"
#include "module/commands/PointAnnotationTexts.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/CoordinateBase.h"
#include "module/frame/CoordinateText.h"
#include "module/frame/TextMeasure.h"
#include "module/frame/TextStyles.h"
#include "module/points/LabelGeometry.h"
#include "win/NumberText.h"

namespace {

using zk::db::Box2;

constexpr int kCurveSamples = 48;  // chords of a curve other than a line or a polyline

Box2 boxOf(const AcDbExtents& e) {
    return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y};
}

void addPolyline(const AcDbPolyline* pl, const Box2& window, LabelObstacles& out) {
    const unsigned n = pl->numVerts();
    const unsigned sides = pl->isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (unsigned i = 0; i < sides; ++i) {
        AcGePoint2d a, b;
        pl->getPointAt(i, a);
        pl->getPointAt((i + 1) % n, b);
        if (std::max(a.x, b.x) < window.minX || std::min(a.x, b.x) > window.maxX ||
            std::max(a.y, b.y) < window.minY || std::min(a.y, b.y) > window.maxY)
            continue;
        out.segments.push_back({a.x, a.y, b.x, b.y});
    }
}

void addCurve(const AcDbCurve* curve, LabelObstacles& out) {
    double start = 0.0, end = 0.0;
    if (curve->getStartParam(start) != Acad::eOk || curve->getEndParam(end) != Acad::eOk) return;
    AcGePoint3d last;
    curve->getPointAtParam(start, last);
    for (int i = 1; i <= kCurveSamples; ++i) {
        AcGePoint3d p;
        if (curve->getPointAtParam(start + (end - start) * i / kCurveSamples, p) != Acad::eOk) return;
        out.segments.push_back({last.x, last.y, p.x, p.y});
        last = p;
    }
}

// An annotation as a leader and the box of its texts, which reach as far beyond the text line
// as its extents show on the side away from the leader.
void addAnnotation(const AcDbCoordinate* a, LabelObstacles& out) {
    AcGePoint3d note, knee, end;
    a->getNotePoint(note);
    a->getKneePoint(knee);
    a->getEndPoint(end);
    out.segments.push_back({note.x, note.y, knee.x, knee.y});
    AcDbExtents e;
    if (a->getGeomExtents(e) != Acad::eOk) return;
    if (std::fabs(end.y - knee.y) > 1e-9 * std::max(1.0, std::fabs(knee.y))) {
        out.boxes.push_back(boxOf(e));  // a turned text line: its whole box
        return;
    }
    const double band = note.y <= knee.y ? e.maxPoint().y - knee.y : knee.y - e.minPoint().y;
    out.boxes.push_back({std::min(knee.x, end.x), knee.y - band, std::max(knee.x, end.x), knee.y + band});
}

// The obstacles of model space in the window, but for the point being labelled itself.
void gatherObstacles(AcDbDatabase* db, const Box2& window, const AcGePoint3d& own, double pointSize,
                     LabelObstacles& out) {
    out.boxes.clear();
    out.segments.clear();
    AcDbObjectIdArray ids;
    db->entitiesInBox(window, false, ids);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (auto* line = AcDbLine::cast(ent)) {
            const AcGePoint3d a = line->startPoint(), b = line->endPoint();
            out.segments.push_back({a.x, a.y, b.x, b.y});
        } else if (auto* pl = AcDbPolyline::cast(ent)) {
            addPolyline(pl, window, out);
        } else if (auto* point = AcDbPoint::cast(ent)) {
            const AcGePoint3d p = point->position();
            if (std::hypot(p.x - own.x, p.y - own.y) > 1e-9)
                out.boxes.push_back({p.x - pointSize, p.y - pointSize, p.x + pointSize, p.y + pointSize});
        } else if (auto* annotation = AcDbCoordinate::cast(ent)) {
            addAnnotation(annotation, out);
        } else if (auto* curve = AcDbCurve::cast(ent)) {
            addCurve(curve, out);
        } else {
            AcDbExtents e;
            if (ent->getGeomExtents(e) == Acad::eOk) out.boxes.push_back(boxOf(e));
        }
        ent->close();
    }
}

// What the labels of one run share: the drawing, the style, the sizes and the layers.
struct LabelContext {
    AcDbDatabase* db;
    const AnnotationSettings& settings;
    AcDbObjectId styleId, nameLayer, annotationLayer;
    double height, gap;
    double xBase, yBase;
    LabelPlacement placement;
};

// Adds the entity on the layer; false (and the entity deleted) when the drawing refuses it.
bool addOnLayer(AcDbEntity* ent, AcDbObjectId layer) {
    ent->setLayer(layer);
    if (ArxEntity::Arx_addToModelSpace(ent) == Acad::eOk) {
        ent->close();
        return true;
    }
    delete ent;  // never in the drawing: nothing else owns it
    return false;
}

// Chooses among the candidates' costs: the cheapest, or the first one for the up-right placement.
size_t choose(const LabelContext& c, const std::vector<double>& costs) {
    return c.placement == LabelPlacement::UpRight ? 0 : cheapestCandidate(costs);
}

// Sets out the annotation of the point; its cost (0 when it covers nothing) through covered.
bool placeAnnotation(const LabelContext& c, const AcGePoint3d& p, LabelObstacles& obstacles, double& covered) {
    const PointTexts texts = pointAnnotationTexts(kXyAnnotation, p.x + c.xBase, p.y + c.yBase, c.settings);
    double width = 10.0;
    measureTextWidth(longerText(texts), c.height, c.styleId, width);
    const AnnotationSize size{c.height, c.gap, width};
    gatherObstacles(c.db, candidateWindow(p.x, p.y, size, 0.0), p, c.height / 4, obstacles);
    const auto candidates = annotationCandidates(p.x, p.y, size);
    std::vector<double> costs;
    for (const AnnotationCandidate& a : candidates)
        costs.push_back(coveredArea(a.textBox, obstacles) + coveredLength(a.leader, obstacles, c.height * 0.25));
    const size_t best = choose(c, costs);
    covered = costs[best];
    const AnnotationCandidate& a = candidates[best];
    auto* annotation = new AcDbCoordinate(p, {a.kneeX, a.kneeY, p.z}, {a.endX, a.endY, p.z}, texts.lower,
                                          texts.upper, c.height, c.gap);
    annotation->setColorIndex(c.settings.colorIndex);
    annotation->setLineWeight(c.settings.lineWeight);
    return addOnLayer(annotation, c.annotationLayer);
}

// Puts the name text beside the point; its cost through covered.
void placeName(const LabelContext& c, const AcGePoint3d& p, const CString& name, LabelObstacles& obstacles,
               double& covered) {
    double width = 10.0;
    measureTextWidth(name, c.height, c.styleId, width);
    gatherObstacles(c.db, candidateWindow(p.x, p.y, {c.height, c.gap, 0.0}, width), p, c.height / 4, obstacles);
    const auto boxes = nameCandidates(p.x, p.y, width, c.height);
    std::vector<double> costs;
    for (const Box2& b : boxes) costs.push_back(coveredArea(b, obstacles));
    const size_t best = choose(c, costs);
    covered = costs[best];
    auto* text = new AcDbText();
    text->setTextStyle(c.styleId);
    text->setHeight(c.height);
    text->setWidthFactor(0.85);
    text->setTextString(name);
    text->setPosition({boxes[best].minX, boxes[best].minY, p.z});
    addOnLayer(text, c.nameLayer);
}

}  // namespace

LabelRun labelPoints(const std::vector<PointToLabel>& points, bool annotate, LabelPlacement placement) {
    LabelRun run;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr || points.empty()) return run;
    const AnnotationSettings& settings = annotationSettings();
    AcDbObjectId styleId;
    ensureTextStyle(kAnnotationStyleName, styleId);
    setTextStyleHeight(styleId, settings.textHeight);
    CString xBase, yBase;
    readCoordinateBase(xBase, yBase);
    LabelContext c{db, settings, styleId, ArxLayer::Arx_getOrMakeLayer(kPointNameLayer),
                   annotate ? ArxLayer::Arx_getOrMakeLayer(kAnnotationLayerName) : AcDbObjectId(),
                   settings.textHeight, settings.textHeight / 6.0, _wtof(xBase), _wtof(yBase), placement};
    const AcDbObjectId previousStyle = db->textstyle();
    db->setTextstyle(styleId);  // the annotations take the style that is current when made
    acedSetStatusBarProgressMeter(L"正在标注点...", 0, static_cast<int>(points.size()));
    LabelObstacles obstacles;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointToLabel& point = points[i];
        double annotationCost = 0.0, nameCost = 0.0;
        bool labelled = !point.name.IsEmpty();
        if (annotate) {
            if (!isWritableCoordinate(point.position.x + c.xBase, settings.coordUnit) ||
                !isWritableCoordinate(point.position.y + c.yBase, settings.coordUnit))
                ++run.refused;
            else
                labelled = placeAnnotation(c, point.position, obstacles, annotationCost) || labelled;
        }
        if (!point.name.IsEmpty()) placeName(c, point.position, point.name, obstacles, nameCost);
        if (labelled) ++run.labelled;
        if (labelled && annotationCost + nameCost > 0.0) ++run.covered;
        if ((i & 255) == 0) acedSetStatusBarProgressMeterPos(static_cast<int>(i));
    }
    acedRestoreStatusBar();
    db->setTextstyle(previousStyle);
    return run;
}
