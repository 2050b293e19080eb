// A world draw that records what entities draw, with the traits in force at each call.
#pragma once
#include <string>
#include <vector>
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"

// One recorded primitive. Fields that a kind does not use keep their defaults: a circle has radius
// and normal set, while sweep stays 0 and text stays empty.
struct DrawnItem {
    // Has no default of its own; add assigns it right after creating the item.
    enum Kind { kPolyline, kPolygon, kCircle, kArc, kText } kind;
    std::vector<AcGePoint3d> points;  // polyline and polygon points; centre of circles and arcs; text position
    double radius = 0.0, sweep = 0.0;
    AcGeVector3d normal, direction;   // circles, arcs (direction: start vector), texts
    std::wstring text;
    // A widthFactor of 0 here means that no text call filled the item, since both text callbacks
    // set it. The shorter text callback leaves oblique at 0.
    double textHeight = 0.0, widthFactor = 0.0, oblique = 0.0;
    std::wstring fontFile, typeface;
    Adesk::UInt16 color = 0;
    AcDbObjectId layer;
    AcGiFillType fill = kAcGiFillNever;
};

// One object plays world draw, geometry and traits. The last two are private bases, so outside
// code gets at them through the accessors below, as an entity does in worldDraw.
class RecordingDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    std::vector<DrawnItem> items;
    // The current traits carry over from one entity to the next, because nothing here resets them.
    // To compare entities independently, use a new recorder or set these again.
    Adesk::UInt16 currentColor = 7;
    AcDbObjectId currentLayer;
    AcGiFillType currentFill = kAcGiFillNever;

    std::vector<const DrawnItem*> ofKind(DrawnItem::Kind k) const;

    AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
    AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<RecordingDraw&>(*this); }
    // Points at the recorder itself, so the caller does not own it.
    AcGiGeometry* rawGeometry() const override { return const_cast<RecordingDraw*>(this); }
    AcGiWorldGeometry& geometry() const override { return const_cast<RecordingDraw&>(*this); }

private:
    DrawnItem& add(DrawnItem::Kind k) const;
    Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*, Adesk::LongPtr) const override;
    Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const override;
    Adesk::Boolean circle(const AcGePoint3d& c, double r, const AcGeVector3d& n) const override;
    Adesk::Boolean circularArc(const AcGePoint3d& c, double r, const AcGeVector3d& n, const AcGeVector3d& start,
                               double sweep, AcGiArcType) const override;
    Adesk::Boolean text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, double h, double w,
                        double oblique, const ACHAR* msg) const override;
    Adesk::Boolean text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, const ACHAR* msg,
                        Adesk::Int32 length, Adesk::Boolean raw, const AcGiTextStyle& style) const override;
    Adesk::Boolean pline(const AcDbPolyline& lw, Adesk::UInt32, Adesk::UInt32) const override;
    Adesk::Boolean draw(AcGiDrawable* d) const override;

    // Affects later shapes only: add copies the traits into the item, so shapes already recorded
    // keep their colour.
    void setColor(Adesk::UInt16 c) override { currentColor = c; }
    Adesk::UInt16 color() const override { return currentColor; }
    void setLayer(AcDbObjectId id) override { currentLayer = id; }
    AcDbObjectId layerId() const override { return currentLayer; }
    // Line weights are not recorded. An entity that reads the weight, changes it and puts it back
    // gets by-layer at any time.
    void setLineWeight(AcDb::LineWeight) override {}
    AcDb::LineWeight lineWeight() const override { return AcDb::kLnWtByLayer; }
    void setFillType(AcGiFillType f) override { currentFill = f; }
    AcGiFillType fillType() const override { return currentFill; }
};
