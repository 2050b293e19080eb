// A world draw that only collects the extents of what is drawn (texts by their real font box).
#pragma once
#include "db/AcDbExtents.h"
#include "gi/AcGiWorldDraw.h"

namespace zk::db {

// Stands in for a display so that an entity's own drawing code yields its bounding box. The entity
// is handed this object as its world draw, and the geometry and traits it asks for are this same
// object, so each primitive call lands in the private overrides below. These share one box, which
// extents() returns by reference; it is read once drawing is done. Nothing here empties the box
// between entities, so a separate box takes a separate object.
class ExtentsWorldDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    const AcDbExtents& extents() const { return m_ext; }

    AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
    // The trait and geometry bases are private, so callers reach them through these accessors; the
    // casts are needed because the accessors are const but return non-const interfaces.
    AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<ExtentsWorldDraw&>(*this); }
    AcGiGeometry* rawGeometry() const override { return const_cast<ExtentsWorldDraw*>(this); }
    AcGiWorldGeometry& geometry() const override { return const_cast<ExtentsWorldDraw&>(*this); }

private:
    Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*, Adesk::LongPtr) const override;
    Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const override;
    Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const override;
    Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) const override;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double width, double oblique, const ACHAR* msg) const override;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        const ACHAR* msg, Adesk::Int32 length, Adesk::Boolean raw,
                        const AcGiTextStyle& style) const override;
    Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs) const override;
    Adesk::Boolean draw(AcGiDrawable* d) const override;
    Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGeVector3d& direction) const override;
    Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override;

    void setColor(Adesk::UInt16) override {}
    // Traits don't affect extents, so setters drop their value and getters answer constants: after
    // setColor(1), color() still gives 7.
    Adesk::UInt16 color() const override { return 7; }
    void setLayer(AcDbObjectId) override {}
    AcDbObjectId layerId() const override { return AcDbObjectId::kNull; }
    void setLineWeight(AcDb::LineWeight) override {}
    AcDb::LineWeight lineWeight() const override { return AcDb::kLnWtByLayer; }
    void setFillType(AcGiFillType) override {}
    AcGiFillType fillType() const override { return kAcGiFillNever; }

    void addTextBox(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                    double minX, double minY, double maxX, double maxY, double oblique) const;
    // Mutable because the primitives that gather into it are const in the interface they override.
    mutable AcDbExtents m_ext;
};

}  // namespace zk::db
