// World-draw interfaces: entities describe their graphics through these, and the host's
// back ends (pictures, extents, selection, previews) implement them.
#pragma once
#include "base/Adesk.h"
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

// Forward declarations suffice, as these classes appear below only behind pointers and references.
class AcGiDrawable;
class AcGiTextStyle;
class AcDbPolyline;

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };
enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };
// The values are not contiguous, 1 being unused, so they cannot serve directly as a dense index.
enum AcGiRegenType {
    eAcGiRegenTypeInvalid = 0, kAcGiStandardDisplay = 2, kAcGiHideOrShadeCommand = 3,
    kAcGiShadedDisplay = 4, kAcGiForExplode = 5, kAcGiSaveWorldDrawForProxy = 6
};
// Opposite directions have opposite signs, so negating a value reverses it.
enum AcGiOrientationType { kAcGiCounterClockwise = -1, kAcGiNoOrientation = 0, kAcGiClockwise = 1 };

// The pure functions are what each back end must supply. The setters with empty bodies are
// optional: a back end that does not override one ignores the value, and there is no getter here
// by which a caller could notice.
class AcGiSubEntityTraits {
public:
    virtual ~AcGiSubEntityTraits() = default;
    virtual void setColor(Adesk::UInt16 colorIndex) = 0;
    virtual Adesk::UInt16 color() const = 0;
    virtual void setTrueColor(Adesk::UInt32 rgb) {}
    virtual void setLayer(AcDbObjectId layerId) = 0;
    virtual AcDbObjectId layerId() const = 0;
    virtual void setLineType(AcDbObjectId linetypeId) {}
    virtual void setLineWeight(AcDb::LineWeight lw) = 0;
    virtual AcDb::LineWeight lineWeight() const = 0;
    virtual void setFillType(AcGiFillType ft) = 0;
    virtual AcGiFillType fillType() const = 0;
    virtual void setSelectionMarker(Adesk::LongPtr marker) {}
    virtual void setLineTypeScale(double scale) {}
    virtual void setThickness(double thickness) {}
};

class AcGiGeometry {
public:
    virtual ~AcGiGeometry() = default;
    // The vertices may be a temporary array, as in ray and xline below, so an implementation must
    // not keep the pointer after returning.
    virtual Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                    const AcGeVector3d* pNormal = nullptr,
                                    Adesk::LongPtr lBaseSubEntMarker = -1) const = 0;
    virtual Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) const = 0;
    virtual Adesk::Boolean circle(const AcGePoint3d& center, double radius,
                                  const AcGeVector3d& normal) const = 0;
    virtual Adesk::Boolean circularArc(const AcGePoint3d& center, double radius,
                                       const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                       double sweepAngle,
                                       AcGiArcType arcType = kAcGiArcSimple) const = 0;
    // Text with an explicit height, width factor and oblique angle in the default font.
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                const AcGeVector3d& direction, double height, double width,
                                double oblique, const ACHAR* pMsg) const = 0;
    // Text in a text style; length -1 means the whole string.
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                const AcGeVector3d& direction, const ACHAR* pMsg,
                                Adesk::Int32 length, Adesk::Boolean raw,
                                const AcGiTextStyle& pTextStyle) const = 0;
    virtual Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex = 0,
                                 Adesk::UInt32 numSegs = 0) const = 0;
    virtual Adesk::Boolean draw(AcGiDrawable* pDrawable) const = 0;
    virtual Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGeVector3d& direction) const {
        AcGePoint3d pts[2] = {basePoint, basePoint + direction * 1e6};
        return polyline(2, pts);
    }
    // The distance between the points sets the reach, since d is not normalised: (0,0,0) and
    // (2,0,0) give a line from x = -2,000,000 to 2,000,000. Equal points give a line of zero
    // length.
    virtual Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const {
        AcGeVector3d d = p2 - p1;
        AcGePoint3d pts[2] = {p1 - d * 1e6, p1 + d * 1e6};
        return polyline(2, pts);
    }
};

class AcGiWorldGeometry : public AcGiGeometry {};

class AcGiContext {
public:
    virtual ~AcGiContext() = default;
    // Null unless a back end overrides it, so callers have to test the result.
    virtual AcDbDatabase* database() const { return nullptr; }
    virtual Adesk::Boolean isPlotGeneration() const { return Adesk::kFalse; }
};

class AcGiCommonDraw {
public:
    virtual ~AcGiCommonDraw() = default;
    virtual AcGiRegenType regenType() const = 0;
    // Unless overridden, it never asks a drawing loop to stop early.
    virtual Adesk::Boolean regenAbort() const { return Adesk::kFalse; }
    // Hands out a mutable reference from a const function, so an entity can change colour or layer
    // through a const draw object.
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
    virtual AcGiGeometry* rawGeometry() const = 0;
    virtual Adesk::Boolean isDragging() const { return Adesk::kFalse; }
    // Null by default; test it before asking for the database or for plotting.
    virtual AcGiContext* context() { return nullptr; }
    // Chord deviation allowed when curves are drawn as segments, in drawing units.
    virtual double deviation(int type, const AcGePoint3d& pt) const { return 0.0; }
};

class AcGiWorldDraw : public AcGiCommonDraw {
public:
    virtual AcGiWorldGeometry& geometry() const = 0;
};

// Adds no geometry accessor of its own, so viewport drawing goes through rawGeometry().
class AcGiViewportDraw : public AcGiCommonDraw {};
