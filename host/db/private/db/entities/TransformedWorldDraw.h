// A world draw that passes what a block's entities draw through the block reference's
// transformation to the world draw of the reference, and resolves their "by block"
// properties (and layer "0") to the reference's.
#pragma once
#include "db/AcDbEntity.h"
#include "gi/AcGiWorldDraw.h"

namespace zk::db {

class TransformedWorldDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    // The properties "by block" takes: those the reference is drawn with.
    struct ByBlock {
        Adesk::UInt16 color = 7;
        AcDbObjectId layer;
        AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
    };
    TransformedWorldDraw(AcGiWorldDraw* inner, const AcGeMatrix3d& xform, const ByBlock& byBlock);

    // Sets the traits for an entity about to draw, from its own properties.
    void beginEntity(const AcDbEntity* entity);

    AcGiRegenType regenType() const override { return m_inner->regenType(); }
    Adesk::Boolean regenAbort() const override { return m_inner->regenAbort(); }
    Adesk::Boolean isDragging() const override { return m_inner->isDragging(); }
    AcGiContext* context() override { return m_inner->context(); }
    double deviation(int type, const AcGePoint3d& pt) const override;
    AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<TransformedWorldDraw&>(*this); }
    AcGiGeometry* rawGeometry() const override { return const_cast<TransformedWorldDraw*>(this); }
    AcGiWorldGeometry& geometry() const override { return const_cast<TransformedWorldDraw&>(*this); }

private:
    Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d* normal,
                            Adesk::LongPtr marker) const override;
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

    void setColor(Adesk::UInt16 colorIndex) override;
    Adesk::UInt16 color() const override { return m_traits.color(); }
    void setTrueColor(Adesk::UInt32 rgb) override { m_traits.setTrueColor(rgb); }
    void setLayer(AcDbObjectId layerId) override;
    AcDbObjectId layerId() const override { return m_traits.layerId(); }
    void setLineType(AcDbObjectId linetypeId) override { m_traits.setLineType(linetypeId); }
    void setLineWeight(AcDb::LineWeight lw) override;
    AcDb::LineWeight lineWeight() const override { return m_traits.lineWeight(); }
    void setFillType(AcGiFillType ft) override { m_traits.setFillType(ft); }
    AcGiFillType fillType() const override { return m_traits.fillType(); }
    void setSelectionMarker(Adesk::LongPtr marker) override { m_traits.setSelectionMarker(marker); }
    void setLineTypeScale(double scale) override { m_traits.setLineTypeScale(scale); }
    void setThickness(double thickness) override { m_traits.setThickness(thickness * m_scale); }

    // The drawn circle or arc as chords, for transformations that make ellipses of them.
    Adesk::Boolean arcAsChords(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweep, bool closed) const;
    // The frame of a text after the transformation: direction, normal and the scales of the
    // text's height and width.
    struct TextFrame {
        AcGeVector3d direction, normal;
        double heightScale, widthScale;
    };
    TextFrame textFrame(const AcGeVector3d& normal, const AcGeVector3d& direction) const;
    AcDbObjectId resolvedLayer(AcDbObjectId layer) const;

    AcGiWorldDraw* m_inner;
    AcGiWorldGeometry& m_geom;
    AcGiSubEntityTraits& m_traits;
    AcGeMatrix3d m_xform;
    double m_scale;       // of lengths (the largest axis scale)
    bool m_uniform;       // rotation and uniform scaling only
    ByBlock m_byBlock;
};

}  // namespace zk::db
