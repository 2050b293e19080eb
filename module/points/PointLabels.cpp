#include "module/points/PointLabels.h"

#include <algorithm>
#include <cmath>

#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxLayer.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbExtents.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/entities/AcDbText.h"
#include "ed/AcedStatusBar.h"
#include "module/commands/PointAnnotationTexts.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/CoordinateBase.h"
#include "module/frame/CoordinateText.h"
#include "module/frame/TextMeasure.h"
#include "module/frame/TextStyles.h"
#include "module/points/DrawingObstacles.h"
#include "module/points/LabelGeometry.h"
#include "win/NumberText.h"

namespace {

using zk::db::Box2;

constexpr int kRepairRounds = 3;   // passes over the labels that still cover something
// What taking the room kept clear around other points costs against covering something.
constexpr double kCrowdingWeight = 0.1;
// What a leader costs: per length under a box, in text heights; per line or leader it crosses,
// in square text heights.
constexpr double kLeaderWeight = 0.25;
constexpr double kCrossingWeight = 0.25;
// Text heights kept clear around a name: its glyphs reach a little below the base line.
constexpr double kNameClearance = 0.1;

// What the labels of one run share: the drawing, the style, the sizes and the layers.
struct LabelContext {
    AcDbDatabase* db;
    const AnnotationSettings& settings;
    AcDbObjectId styleId, nameLayer, annotationLayer;
    double height, gap;
    double xBase, yBase;
    LabelPlacement placement;
    double free;  // a cost below this covers nothing (labels that only touch)
};

// Adds the entity on the layer, its id through id; deletes it when the drawing refuses it (the
// id stays null).
void addOnLayer(AcDbEntity* ent, AcDbObjectId layer, AcDbObjectId& id) {
    ent->setLayer(layer);
    if (ArxEntity::Arx_addToModelSpace(ent, id) == Acad::eOk) ent->close();
    else delete ent;  // never in the drawing: nothing else owns it
}

// Chooses among the candidates by their costs plus a little for the room of other points they
// take: the cheapest, or the first one for the up-right placement.
size_t choose(const LabelContext& c, const std::vector<double>& costs, const std::vector<double>& crowds) {
    if (c.placement == LabelPlacement::UpRight) return 0;
    std::vector<double> scores(costs.size());
    for (size_t i = 0; i < costs.size(); ++i) scores[i] = costs[i] + kCrowdingWeight * crowds[i];
    return cheapestCandidate(scores);
}

// What covers the annotation's texts and leader, and the lines and leaders its leader crosses.
double annotationCost(const LabelContext& c, const AnnotationCandidate& a, const LabelObstacles& obstacles) {
    return coveredArea(a.textBox, obstacles) + coveredLength(a.leader, obstacles, c.height * kLeaderWeight) +
           leaderCrossings(a.leader, obstacles) * c.height * c.height * kCrossingWeight;
}

// A point's labels as placed: their entities, sizes and costs (0 when they cover nothing).
struct PlacedLabels {
    AcGePoint3d point;
    AcDbObjectId annotation, name;
    double width = 0.0, nameWidth = 0.0, nameOffset = 0.0;
    double annotationCost = 0.0, nameCost = 0.0;
};

// The best place of the point's annotation, leaving out its own entity; its cost through cost.
AnnotationCandidate chooseAnnotation(const LabelContext& c, const PlacedLabels& l, LabelObstacles& obstacles,
                                     double& cost) {
    const AnnotationSize size{c.height, c.gap, l.width};
    gatherObstacles(c.db, candidateWindow(l.point.x, l.point.y, size, 0.0), l.point, c.height, obstacles,
                    l.annotation);
    const auto candidates = annotationCandidates(l.point.x, l.point.y, size);
    std::vector<double> costs, crowds;
    for (const AnnotationCandidate& a : candidates) {
        costs.push_back(annotationCost(c, a, obstacles));
        crowds.push_back(crowding(a.textBox, obstacles));
    }
    const size_t best = choose(c, costs, crowds);
    cost = costs[best];
    return candidates[best];
}

// The best box of the point's name, leaving out its own text; its cost through cost.
Box2 chooseName(const LabelContext& c, const PlacedLabels& l, LabelObstacles& obstacles, double& cost) {
    gatherObstacles(c.db, candidateWindow(l.point.x, l.point.y, {c.height, c.gap, 0.0}, l.nameWidth), l.point,
                    c.height, obstacles, l.name);
    const auto boxes = nameCandidates(l.point.x, l.point.y, l.nameWidth, c.height);
    std::vector<double> costs, crowds;
    for (const Box2& b : boxes) {
        costs.push_back(coveredArea(grown(b, c.height * kNameClearance), obstacles));
        crowds.push_back(crowding(b, obstacles));
    }
    const size_t best = choose(c, costs, crowds);
    cost = costs[best];
    return boxes[best];
}

void placeAnnotation(const LabelContext& c, PlacedLabels& l, LabelObstacles& obstacles) {
    const AcGePoint3d& p = l.point;
    const PointTexts texts = pointAnnotationTexts(kXyAnnotation, p.x + c.xBase, p.y + c.yBase, c.settings);
    measureTextWidth(longerText(texts), c.height, c.styleId, l.width);
    const AnnotationCandidate a = chooseAnnotation(c, l, obstacles, l.annotationCost);
    auto* annotation = new AcDbCoordinate(p, {a.kneeX, a.kneeY, p.z}, {a.endX, a.endY, p.z}, texts.lower,
                                          texts.upper, c.height, c.gap);
    annotation->setColorIndex(c.settings.colorIndex);
    annotation->setLineWeight(c.settings.lineWeight);
    addOnLayer(annotation, c.annotationLayer, l.annotation);
}

void placeName(const LabelContext& c, PlacedLabels& l, const CString& name, LabelObstacles& obstacles) {
    auto* text = new AcDbText();
    text->setTextStyle(c.styleId);
    text->setHeight(c.height);
    text->setWidthFactor(0.85);
    text->setTextString(name);
    // Measured where it stands at the origin: its drawn width, and how far its first glyph
    // starts right of its position.
    AcDbExtents drawn;
    if (text->getGeomExtents(drawn) == Acad::eOk) {
        l.nameWidth = drawn.maxPoint().x - drawn.minPoint().x;
        l.nameOffset = drawn.minPoint().x;
    }
    const Box2 box = chooseName(c, l, obstacles, l.nameCost);
    text->setPosition({box.minX - l.nameOffset, box.minY, l.point.z});
    addOnLayer(text, c.nameLayer, l.name);
}

// Sets out again, together, the name and annotation of a point whose labels cover something,
// now that every label of the run is there: a label placed early did not see the ones placed
// after it, and a name placed first may stand where its annotation should go.
void replaceCovered(const LabelContext& c, PlacedLabels& l, LabelObstacles& obstacles) {
    if (l.annotationCost + l.nameCost <= c.free || l.annotation.isNull()) return;
    const AnnotationSize size{c.height, c.gap, l.width};
    gatherObstacles(c.db, candidateWindow(l.point.x, l.point.y, size, l.nameWidth), l.point, c.height,
                    obstacles, l.annotation, l.name);
    const auto annotations = annotationCandidates(l.point.x, l.point.y, size);
    std::vector<Box2> names;
    if (!l.name.isNull()) names = nameCandidates(l.point.x, l.point.y, l.nameWidth, c.height);
    std::vector<double> nameCosts;
    for (const Box2& b : names) nameCosts.push_back(coveredArea(grown(b, c.height * kNameClearance), obstacles));
    double best = l.annotationCost + l.nameCost;
    size_t bestAnnotation = annotations.size(), bestName = 0;
    LabelObstacles pair;  // the name as the annotation's obstacle
    for (size_t a = 0; a < annotations.size(); ++a) {
        const double cost = annotationCost(c, annotations[a], obstacles);
        for (size_t n = 0; n < std::max<size_t>(names.size(), 1); ++n) {
            double total = cost;
            if (!names.empty()) {
                pair.boxes.assign(1, names[n]);
                total += nameCosts[n] + coveredArea(annotations[a].textBox, pair) +
                         coveredLength(annotations[a].leader, pair, c.height * kLeaderWeight);
            }
            if (total < best - c.free) {
                best = total;
                bestAnnotation = a;
                bestName = n;
            }
        }
    }
    if (bestAnnotation == annotations.size()) return;
    const AnnotationCandidate& a = annotations[bestAnnotation];
    AcDbCoordinate* annotation = nullptr;
    if (acdbOpenObject(annotation, l.annotation, AcDb::kForWrite) != Acad::eOk) return;
    annotation->setKneePoint({a.kneeX, a.kneeY, l.point.z});
    annotation->setEndPoint({a.endX, a.endY, l.point.z});
    annotation->close();
    AcDbText* text = nullptr;
    if (!names.empty() && acdbOpenObject(text, l.name, AcDb::kForWrite) == Acad::eOk) {
        text->setPosition({names[bestName].minX, names[bestName].minY, l.point.z});
        text->close();
    }
    l.annotationCost = best;
    l.nameCost = 0.0;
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
                   settings.textHeight, settings.textHeight / 6.0, _wtof(xBase), _wtof(yBase), placement,
                   1e-6 * settings.textHeight * settings.textHeight};
    const AcDbObjectId previousStyle = db->textstyle();
    db->setTextstyle(styleId);  // the annotations take the style that is current when made
    acedSetStatusBarProgressMeter(L"正在标注点...", 0, static_cast<int>(points.size()));
    LabelObstacles obstacles;
    std::vector<PlacedLabels> placed(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const PointToLabel& point = points[i];
        PlacedLabels& l = placed[i];
        l.point = point.position;
        // The name first: it has few places, all close to the point.
        if (!point.name.IsEmpty()) placeName(c, l, point.name, obstacles);
        if (annotate) {
            if (!isWritableCoordinate(l.point.x + c.xBase, settings.coordUnit) ||
                !isWritableCoordinate(l.point.y + c.yBase, settings.coordUnit))
                ++run.refused;
            else
                placeAnnotation(c, l, obstacles);
        }
        if ((i & 255) == 0) acedSetStatusBarProgressMeterPos(static_cast<int>(i));
    }
    for (int round = 0; placement == LabelPlacement::Automatic && round < kRepairRounds; ++round)
        for (PlacedLabels& l : placed) replaceCovered(c, l, obstacles);
    for (PlacedLabels& l : placed) {
        if (l.annotation.isNull() && l.name.isNull()) continue;
        ++run.labelled;
        if (l.annotationCost + l.nameCost > c.free) ++run.covered;
    }
    acedRestoreStatusBar();
    db->setTextstyle(previousStyle);
    return run;
}
