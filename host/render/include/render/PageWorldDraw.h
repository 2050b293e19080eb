// A world draw that paints what entities draw through a page painter (cairo, Qt): plan view
// through a view transform, colours by index (by layer and by block resolved, 7 black on the
// white page), line weights as paper widths, fills, and texts with the glyphs and layout the
// font library measures them with. Geometry on a layer that is off or frozen is left out.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>
#include "db/AcDbEntity.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/fonts/StyleFont.h"
#include "render/PagePainter.h"
#include "render/PageUnits.h"
#include "render/RecordedPage.h"
#include "render/ViewTransform.h"

namespace zk::render {

class PageWorldDraw : public AcGiWorldDraw,
                      private AcGiWorldGeometry,
                      private AcGiSubEntityTraits,
                      private AcGiContext {
public:
    // Vector units (not raster) need a vector painter. The painter must outlive the world draw.
    PageWorldDraw(PagePainter& painter, const ViewTransform& view, const PageUnits& units, AcDbDatabase* db = nullptr);

    // A part of a raster view drawn on a thread of its own: every stroke recorded on its own
    // with the number of segments it adds to a batch, so that a world draw painting the part
    // afterwards batches the strokes as it would have had it drawn them itself.
    struct Part {
        RecordedPage page;
        std::vector<size_t> segments;  // by paint; 0 for fills
    };
    // A world draw of the same view, page and drawing as `like`, into the part.
    PageWorldDraw(Part& part, const PageWorldDraw& like);
    // Paints the part's strokes and fills [first, last) in order, as drawing them would have.
    void paintPart(const Part& part, size_t first, size_t last);
    bool raster() const { return m_vector == nullptr; }
    ~PageWorldDraw() override;
    PageWorldDraw(const PageWorldDraw&) = delete;
    PageWorldDraw& operator=(const PageWorldDraw&) = delete;

    // Draws an entity with its own layer, colour and line weight: nothing for an invisible
    // entity or one on a frozen layer; on a layer that is off, only what it draws on other
    // layers (a block's contents).
    void drawEntity(AcDbEntity* entity);
    // An entity too small to show its shape: a dot at the point, in its colour and weight
    // (nothing where drawEntity would draw nothing, or on a layer that is off); a dot where one of
    // its colour and weight is drawn already is left out. Gives the dot's key (its pixel, colour
    // and weight) when it drew one.
    std::optional<std::uint64_t> drawEntityAsDot(AcDbEntity* entity, const AcGePoint3d& at);
    // Whether drawEntityAsDot would draw a dot (noting it as drawn, so that the next one there
    // in its colour and weight is not).
    bool claimDot(AcDbEntity* entity, const AcGePoint3d& at);
    // Paints the lines collected so far; do so before painting through the painter yourself.
    void flush();
    // Draws only what meets the rectangle of the page (grown by a margin for wide lines)
    // instead of the whole page: for recordings kept beyond the page's bounds.
    void setClip(const PageRect& clip) { m_clip = clip; }

    // The weight of lines whose weight is the default.
    static constexpr AcDb::LineWeight kDefaultLineWeight = AcDb::kLnWt025;

    AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
    AcGiSubEntityTraits& subEntityTraits() const override { return self(); }
    AcGiGeometry* rawGeometry() const override { return &self(); }
    AcGiWorldGeometry& geometry() const override { return self(); }
    AcGiContext* context() override { return this; }
    // A quarter of a page unit, in drawing units.
    double deviation(int type, const AcGePoint3d& pt) const override;

private:
    PageWorldDraw& self() const { return const_cast<PageWorldDraw&>(*this); }

    // ---- geometry ----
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

    // ---- traits ----
    void setColor(Adesk::UInt16 colorIndex) override;
    Adesk::UInt16 color() const override { return m_color; }
    void setTrueColor(Adesk::UInt32 rgb) override { m_rgb = rgb & 0xFFFFFFu; }
    void setLayer(AcDbObjectId layerId) override;
    AcDbObjectId layerId() const override { return m_layer; }
    void setLineWeight(AcDb::LineWeight lw) override;
    AcDb::LineWeight lineWeight() const override { return m_lineWeight; }
    void setFillType(AcGiFillType ft) override { m_fill = ft; }
    AcGiFillType fillType() const override { return m_fill; }

    AcDbDatabase* database() const override { return m_db; }

    // Takes the entity's layer, colour and line weight; false when it draws nothing.
    bool takeTraits(AcDbEntity* entity);
    // The key of the entity's dot at the point, taking its traits; none where it draws none.
    std::optional<std::uint64_t> dotKey(AcDbEntity* entity, const AcGePoint3d& at);

    // ---- painting ----
    bool hidden() const { return m_layerHidden; }
    double lineWidth() const;
    // Makes the collected path take lines of the current colour and width (or of these).
    void beginStroke();
    void beginStroke(Adesk::UInt32 rgb, double width);
    void strokePoints(const std::vector<AcGePoint2d>& pts, bool closed);
    void fillPoints(const std::vector<AcGePoint2d>& pts);
    // A circle or arc of the plane of the normal; closed: 0 open, 1 chord, 2 sector.
    void arc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal, const AcGeVector3d& startVector,
             double sweep, int closed, bool filled);
    void drawText(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                  const zk::gi::StyleFont& styleFont, std::wstring_view text, double height, double widthFactor,
                  double oblique);
    void paintLine(const AcGePoint2d& from, const AcGeVector2d& dir, double t0, double t1);
    PageRect guard() const;

    PagePainter& m_painter;
    VectorPagePainter* m_vector;  // the painter, when units are not raster
    ViewTransform m_view;
    PageUnits m_units;
    AcDbDatabase* m_db;
    Part* m_part = nullptr;  // drawing a part: each stroke is recorded on its own
    PageRect m_clip;         // what is drawn, before the margin

    Adesk::UInt16 m_color = 7;
    Adesk::UInt32 m_rgb = 0;
    AcDbObjectId m_layer;
    bool m_layerHidden = false;
    AcDb::LineWeight m_lineWeight = kDefaultLineWeight;
    AcGiFillType m_fill = kAcGiFillNever;

    // Lines collected for one stroke: they share a colour and width.
    bool m_pending = false;
    Adesk::UInt32 m_pendingRgb = 0;
    double m_pendingWidth = 0;
    size_t m_pendingSegments = 0;
    std::vector<AcGePoint2d> m_scratch;  // page points of the primitive being drawn
    // Dots drawn so far, by pixel and colour: another dot there in that colour adds nothing.
    std::unordered_set<std::uint64_t> m_dots;
};

}  // namespace zk::render
