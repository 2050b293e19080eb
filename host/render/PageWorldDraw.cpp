/*
 * Turns the lines, arcs, polygons and texts that entities draw into paths on a page painter.
 * Geometry is moved to page coordinates, tested or clipped against a box a little larger than the
 * page, then stroked, filled or shown. Strokes of one colour and width gather in a pending path,
 * which is flushed before a fill or a text so that drawing order holds. Over a Part the paints are
 * recorded instead, and paintPart later replays them into another world draw. The const geometry
 * calls change the shared state through self().
 */
#include "render/PageWorldDraw.h"
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>
#include "db/AcCmColor.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbSymbolTables.h"
#include "db/LiveObjects.h"
#include "gi/AcGiDrawable.h"
#include "gi/AcGiTextStyle.h"
#include "gi/fonts/FontLibrary.h"
#include "render/GlyphOutlines.h"
#include "render/PageClip.h"

namespace zk::render {

namespace {

// Lines are stroked in batches of at most this many segments.
constexpr size_t kMaxBatch = 256;
// Circles larger than this on the page (page units) are drawn as chords that can be clipped
// (cairo's fixed-point coordinates would overflow).
constexpr double kMaxArcRadius = 1e5;
// Lines up to this wide (page units) get plain ends and corners, which look the same at that
// width and stroke in half the time; wider ones get round ends and corners.
constexpr double kPlainEndsWidth = 2.0;
// How far chords of circles may stray from them on raster pages, pixels.
constexpr double kRasterChordDeviation = 0.1;
// Texts whose capitals are lower than this on raster pages (pixels) are drawn as their ink
// box, about as dark as their glyphs would come out.
constexpr double kSmallestGlyphs = 1.0;
constexpr double kSmallTextCoverage = 0.4;

// Callers take a null record as a layer that is shown, has colour 7 and the default line weight.
const AcDbLayerTableRecord* layerRecord(AcDbObjectId id) {
    return zk::db::liveObject<AcDbLayerTableRecord>(id);
}

bool finite(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The fallback is returned as it is, so it must already have unit length.
AcGeVector3d unitOr(const AcGeVector3d& v, const AcGeVector3d& fallback) {
    return v.isZeroLength() ? fallback : v.normal();
}

// The colour of an index on the white page: 7 (white or black) is black.
Adesk::UInt32 pageRgb(Adesk::UInt16 index) {
    // Index 0 and indices above 255 come out black too.
    if (index == 7 || index == 0 || index > 255) return 0x000000;
    return acdbIndexToRgb(index);
}

// Whether a box of the page (given by its corners) meets the rectangle.
bool meets(const PageRect& r, double minX, double minY, double maxX, double maxY) {
    // Boxes that just touch the rectangle count as meeting it. A NaN corner makes the result
    // false.
    return maxX >= r.left && minX <= r.right && maxY >= r.top && minY <= r.bottom;
}

}  // namespace

// A page that is not raster needs a VectorPagePainter: the cast to a reference throws
// std::bad_cast for another painter. On raster pages m_vector stays null and must not be used.
PageWorldDraw::PageWorldDraw(PagePainter& painter, const ViewTransform& view, const PageUnits& units,
                             AcDbDatabase* db)
    : m_painter(painter), m_vector(units.raster ? nullptr : &dynamic_cast<VectorPagePainter&>(painter)),
      m_view(view), m_units(units), m_db(db), m_clip{0, 0, view.pageWidth(), view.pageHeight()} {}

// Records into the part with the view, units and clip of the other world draw. m_vector is null,
// so this suits raster pages alone, which is why drawView uses threads just for those. Dots
// claimed by the other world draw are not carried over; drawOnThreads settles them beforehand.
PageWorldDraw::PageWorldDraw(Part& part, const PageWorldDraw& like)
    : m_painter(part.page), m_vector(nullptr), m_view(like.m_view), m_units(like.m_units), m_db(like.m_db),
      m_part(&part), m_clip(like.m_clip) {}

// The last batch is still pending when drawing ends. For a part this records it before the part is
// replayed.
PageWorldDraw::~PageWorldDraw() { flush(); }

// Replays the part's paints from first up to but not including last. Callers can therefore stop at
// a paint count, draw an entity directly and go on from there, which keeps that entity in its
// place in the drawing order.
void PageWorldDraw::paintPart(const Part& part, size_t first, size_t last) {
    for (size_t i = first; i < last; ++i) {
        const RecordedPage::PaintEnd end = part.page.paintEnd(i);
        if (end.isFill) {
            // The pending stroke must be painted before the fill's path is added, or the two paths
            // would become one.
            flush();
            part.page.replayPath(m_painter, i);
            m_painter.fill(end.rgb, end.widthOrAlpha);
            continue;
        }
        // Strokes go through the usual batching, so neighbours of one colour and width join here
        // even when they come from different parts.
        beginStroke(end.rgb, end.widthOrAlpha);
        part.page.replayPath(m_painter, i);
        // The list grows just when a stroke is flushed, so fills after the last stroke have no
        // entry.
        m_pendingSegments += i < part.segments.size() ? part.segments[i] : 0;
    }
}

// A quarter of a page unit, measured in drawing units: at a scale of 50 it is 0.005. The answer is
// the same for each kind of curve and each place.
double PageWorldDraw::deviation(int, const AcGePoint3d&) const { return 0.25 / m_view.scale(); }

// ---- traits ----

void PageWorldDraw::setLayer(AcDbObjectId layerId) {
    // Set the layer before colour and line weight, because both look up m_layer at the moment they
    // are set to by-layer. A later change of layer does not update them.
    m_layer = layerId;
    const auto* rec = layerRecord(layerId);
    m_layerHidden = rec != nullptr && (rec->isOff() || rec->isFrozen());
}

void PageWorldDraw::setColor(Adesk::UInt16 colorIndex) {
    if (colorIndex == kAcColorByLayer) {
        const auto* rec = layerRecord(m_layer);
        const AcCmColor c = rec ? rec->color() : AcCmColor::fromIndex(7);
        m_color = c.colorIndex();
        // A layer's true colour is used as it is; an indexed one goes through pageRgb, so that 7
        // comes out black on the white page.
        m_rgb = c.isByColor() ? c.rgb() : pageRgb(m_color);
        return;
    }
    // By block outside any block reference: the drawing's foreground colour.
    m_color = colorIndex == kAcColorByBlock || colorIndex > 255 ? 7 : colorIndex;
    m_rgb = pageRgb(m_color);
}

void PageWorldDraw::setLineWeight(AcDb::LineWeight lw) {
    if (lw == AcDb::kLnWtByLayer) {
        const auto* rec = layerRecord(m_layer);
        lw = rec ? rec->lineWeight() : AcDb::kLnWtByLwDefault;
    }
    // Negative values are not widths but markers such as by-block or default, and a layer's own
    // weight may be one too. They end as the default weight.
    m_lineWeight = lw >= 0 ? lw : kDefaultLineWeight;
}

double PageWorldDraw::lineWidth() const {
    // Line weights are hundredths of a millimetre: 50 is 0.5 mm, which is then multiplied by the
    // page units per millimetre. Thin lines are raised to the least width.
    return std::max(static_cast<int>(m_lineWeight) / 100.0 * m_units.perMm, m_units.minLineWidth);
}

// Loads an entity's layer, colour, weight and fill into this object. False means it must not be
// drawn, and the traits may then still be those of the entity before.
bool PageWorldDraw::takeTraits(AcDbEntity* entity) {
    if (entity == nullptr || entity->visibility() == AcDb::kInvisible) return false;
    const auto* rec = layerRecord(entity->layerId());
    // A frozen layer stops the whole entity. One that is off does not: setLayer just marks it
    // hidden, since what the entity draws may set other layers.
    if (rec != nullptr && rec->isFrozen()) return false;
    setLayer(entity->layerId());
    const AcCmColor c = entity->color();
    if (c.isByLayer()) {
        setColor(kAcColorByLayer);
    } else if (c.isByBlock()) {
        setColor(kAcColorByBlock);
    } else {
        setColor(c.colorIndex());
        // This must follow setColor, which writes m_rgb from the index and would replace the true
        // colour.
        if (c.isByColor()) setTrueColor(c.rgb());
    }
    setLineWeight(entity->lineWeight());
    // Resets the fill, so that a filled entity does not make the next one filled.
    setFillType(kAcGiFillNever);
    return true;
}

void PageWorldDraw::drawEntity(AcDbEntity* entity) {
    if (takeTraits(entity)) entity->worldDraw(this);
}

// Packs the rounded page position, colour and line width into one number, so that dots that would
// look alike share a key. It also takes the entity's traits, which drawEntityAsDot needs for its
// stroke. Hidden entities and positions that are not finite have no key.
std::optional<std::uint64_t> PageWorldDraw::dotKey(AcDbEntity* entity, const AcGePoint3d& at) {
    if (!takeTraits(entity) || hidden()) return std::nullopt;
    const AcGePoint2d p = m_view.toPage(at);
    if (!finite(p)) return std::nullopt;
    // Each coordinate keeps its low 16 bits, so -1 becomes 65535 and cannot spill into the other
    // fields.
    const auto px = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::lround(p.x)) & 0xFFFFu);
    const auto py = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::lround(p.y)) & 0xFFFFu);
    // The width counts in quarters of a page unit: 1.5 gives 6.
    const auto weight = static_cast<std::uint64_t>(std::lround(lineWidth() * 4) & 0xFF);
    // From the low end: 16 bits of x, 16 of y, 24 of colour, 8 of width. A black dot at (3, 2)
    // with width 1 gives 0x0400000000020003.
    return px | py << 16 | static_cast<std::uint64_t>(m_rgb) << 32 | weight << 56;
}

// True just for the first dot with its key. drawOnThreads calls this in drawing order before the
// threads start, so the choice does not depend on which thread is faster.
bool PageWorldDraw::claimDot(AcDbEntity* entity, const AcGePoint3d& at) {
    const std::optional<std::uint64_t> key = dotKey(entity, at);
    return key && m_dots.insert(*key).second;
}

// Gives the key when the dot was drawn, and nothing when it was hidden, not finite or already
// covered by an equal dot.
std::optional<std::uint64_t> PageWorldDraw::drawEntityAsDot(AcDbEntity* entity, const AcGePoint3d& at) {
    const std::optional<std::uint64_t> key = dotKey(entity, at);
    if (!key || !m_dots.insert(*key).second) return std::nullopt;
    m_scratch.assign(1, m_view.toPage(at));
    strokePoints(m_scratch, false);
    return key;
}

// ---- painting ----

PageRect PageWorldDraw::guard() const {
    // The box reaches past the page by 16 units and two line widths, 20 for a width of 2, so that
    // the ends made by clipping and their caps fall outside the page.
    return m_clip.expanded(16 + 2 * lineWidth());
}

void PageWorldDraw::flush() {
    if (!m_pending) return;
    if (m_part != nullptr) {
        // The stroke about to be recorded gets the index paintCount(), so its segment count must
        // be stored before stroke() is called. Fills recorded since the last stroke get 0.
        m_part->segments.resize(m_part->page.paintCount() + 1, 0);
        m_part->segments.back() = m_pendingSegments;
    }
    m_painter.stroke(m_pendingRgb, m_pendingWidth, m_pendingWidth <= kPlainEndsWidth);
    m_pending = false;
    m_pendingSegments = 0;
}

void PageWorldDraw::beginStroke() { beginStroke(m_rgb, lineWidth()); }

void PageWorldDraw::beginStroke(Adesk::UInt32 rgb, double width) {
    // In a part each shape's stroke is recorded alone, and batches are formed on replay, across
    // the borders between parts. Elsewhere a batch ends just before the next shape: one with 200
    // segments still takes a polyline of 500 and is painted when another shape begins.
    if (m_pending && (m_part != nullptr || m_pendingRgb != rgb || m_pendingWidth != width ||
                      m_pendingSegments > kMaxBatch))
        flush();
    m_pending = true;
    m_pendingRgb = rgb;
    m_pendingWidth = width;
}

void PageWorldDraw::paintLine(const AcGePoint2d& from, const AcGeVector2d& dir, double t0, double t1) {
    // clipLine narrows t0 and t1 in place, so both are finite from here on. Clipping first means a
    // line off the page does not disturb the pending batch.
    if (!finite(from) || !clipLine(guard(), from, dir, t0, t1)) return;
    beginStroke();
    const AcGePoint2d a = from + dir * t0, b = from + dir * t1;
    m_painter.moveTo(a.x, a.y);
    m_painter.lineTo(b.x, b.y);
    ++m_pendingSegments;
}

// Strokes page points as one path. Points all inside the guard go straight to the painter, and
// other paths are cut segment by segment.
void PageWorldDraw::strokePoints(const std::vector<AcGePoint2d>& pts, bool closed) {
    if (pts.empty()) return;
    const PageRect g = guard();
    const bool inside = std::all_of(pts.begin(), pts.end(), [&](const AcGePoint2d& p) { return g.contains(p.x, p.y); });
    // This must come before the path is built: it may flush the old path, and it sets
    // m_pendingWidth for the dot below.
    beginStroke();
    // Points that all coincide, a single one included, make a dot.
    const bool dot = std::all_of(pts.begin(), pts.end(), [&](const AcGePoint2d& p) { return p == pts[0]; });
    if (dot) {
        // Plain ends draw nothing of a line without length: a square dot as wide as the line.
        if (!inside) return;
        // A width of 1.5 gives a line from 0.75 left of the point to 0.75 right of it. For wider
        // strokes the line has no length and the round ends make the dot.
        const double half = m_pendingWidth <= kPlainEndsWidth ? m_pendingWidth / 2 : 0.0;
        m_painter.moveTo(pts[0].x - half, pts[0].y);
        m_painter.lineTo(pts[0].x + half, pts[0].y);
        ++m_pendingSegments;
        return;
    }
    if (inside) {
        m_painter.moveTo(pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) m_painter.lineTo(pts[i].x, pts[i].y);
        // Two points are left open, since closing them would draw the same line back again.
        if (closed && pts.size() > 2) m_painter.closePath();
        m_pendingSegments += pts.size();
        return;
    }
    // Segment by segment, what is left of each after clipping, joined where it meets.
    const size_t segments = closed && pts.size() > 2 ? pts.size() : pts.size() - 1;
    // True while the painter's current point is where the next segment starts.
    bool joined = false;
    for (size_t i = 0; i < segments; ++i) {
        const AcGePoint2d& a = pts[i];
        const AcGePoint2d& b = pts[(i + 1) % pts.size()];
        double t0 = 0, t1 = 1;
        // A point that is not finite drops just the segments that touch it.
        if (!finite(a) || !finite(b) || !clipLine(g, a, b - a, t0, t1)) {
            joined = false;
            continue;
        }
        const AcGePoint2d p = a + (b - a) * t0, q = a + (b - a) * t1;
        // A move is needed after a gap or where the segment enters the box. With the box ending at
        // x = 100, (50,50) to (150,50) stops at x = 100, and the way back to (50,60) starts anew
        // at (100,55).
        if (!joined || t0 > 0) m_painter.moveTo(p.x, p.y);
        m_painter.lineTo(q.x, q.y);
        // An uncut end lets the next segment go on from it, so the corner is drawn as a join.
        joined = t1 >= 1;
        ++m_pendingSegments;
    }
}

void PageWorldDraw::fillPoints(const std::vector<AcGePoint2d>& pts) {
    // One point that is not finite drops the whole fill, because leaving out the point would
    // change the shape.
    if (pts.size() < 3 || !std::all_of(pts.begin(), pts.end(), finite)) return;
    const std::vector<AcGePoint2d> clipped = clipPolygon(guard(), pts);
    if (clipped.empty()) return;
    // Flushed after clipping, so a polygon off the page does not break the batch, and before the
    // path, so earlier lines stay beneath the fill.
    flush();
    m_painter.moveTo(clipped[0].x, clipped[0].y);
    for (size_t i = 1; i < clipped.size(); ++i) m_painter.lineTo(clipped[i].x, clipped[i].y);
    m_painter.closePath();
    m_painter.fill(m_rgb);
}

// Draws a circle or arc of any tilt. closed is 0 for an open arc, 1 to join its ends by a straight
// line, and 2 to join them through the centre.
void PageWorldDraw::arc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                         const AcGeVector3d& startVector, double sweep, int closed, bool filled) {
    // The negated test also catches a NaN radius.
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(sweep) || sweep == 0) return;
    sweep = std::clamp(sweep, -2 * std::numbers::pi, 2 * std::numbers::pi);
    const AcGeVector3d n = unitOr(normal, AcGeVector3d::kZAxis);
    // Takes out the part of the start vector along the normal, so that the arc lies in its plane.
    // circle() passes a zero vector, and then any direction in the plane will do.
    AcGeVector3d u = startVector - n * startVector.dotProduct(n);
    u = unitOr(u, n.perpVector().normal());
    // v is a quarter turn from u about the normal, so a positive sweep runs counter-clockwise seen
    // from the normal's tip.
    const AcGeVector3d v = n.crossProduct(u);
    // The circle on the page: C + U cos t + V sin t.
    const AcGePoint2d c = m_view.toPage(center);
    const AcGeVector2d U = m_view.toPage(u * radius), V = m_view.toPage(v * radius);
    // Half the width and height of the whole ellipse on the page: U.x = 3 and V.x = 4 give 5. An
    // arc is tested by its full circle, so one off the page may pass and is left to the clipping.
    const double hx = std::hypot(U.x, V.x), hy = std::hypot(U.y, V.y);
    if (!finite(c) || !meets(guard(), c.x - hx, c.y - hy, c.x + hx, c.y + hy)) return;

    const double r = std::max(U.length(), V.length());
    // Near zero when the circle is seen edge on. The ellipse is then flat, and cairo does not
    // accept a matrix without an inverse.
    const double det = U.x * V.y - U.y * V.x;
    std::vector<AcGePoint2d>& pts = m_scratch;
    pts.clear();
    if (m_units.raster || r > kMaxArcRadius || std::abs(det) <= 1e-9 * r * r) {
        // Chords: on raster pages, and for circles too large for the page's coordinates or
        // seen edge on.
        const double dev = m_units.raster ? kRasterChordDeviation : 0.25;
        // A chord over the angle a strays from its circle by r(1 - cos(a/2)), solved here for a. A
        // radius of 100 with 0.1 allowed gives steps of about 0.0894, so 71 chords for a full
        // turn. Circles no larger than the deviation use quarter turns.
        const double step = r > dev ? 2 * std::acos(1 - dev / r) : std::numbers::pi / 2;
        const int count = static_cast<int>(std::clamp(std::ceil(std::abs(sweep) / step), 4.0, 1e6));
        for (int i = 0; i <= count; ++i) {
            const double t = sweep * i / count;
            pts.push_back(c + U * std::cos(t) + V * std::sin(t));
        }
        // With the centre as last point, closing the path draws both radii of the sector.
        if (closed == 2) pts.push_back(c);
        if (filled) fillPoints(pts);
        else strokePoints(pts, closed != 0);
        return;
    }
    if (filled) flush();
    else beginStroke();
    // The matrix takes the unit circle to the ellipse on the page. m_vector is set here, because
    // raster pages have returned above.
    m_vector->arc(Affine{U.x, U.y, V.x, V.y, c.x, c.y}, sweep);
    if (closed == 2) m_painter.lineTo(c.x, c.y);
    if (closed != 0) m_painter.closePath();
    if (filled) {
        m_painter.fill(m_rgb);
    } else {
        // An arc counts as 8 segments towards the batch limit.
        m_pendingSegments += 8;
    }
}

// Lays the text out once and then takes one of three ways: a pale box for tiny raster text, filled
// outlines for other raster text, and real text on vector pages. The tests before the flush leave
// the pending lines alone when nothing is drawn.
void PageWorldDraw::drawText(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                              const zk::gi::StyleFont& styleFont, std::wstring_view text, double height,
                              double widthFactor, double oblique) {
    if (text.empty()) return;
    const zk::gi::TextLayout layout =
        zk::gi::FontLibrary::instance().layout(styleFont, text, height, widthFactor, oblique);
    if (layout.runs.empty()) return;
    // The text's frame on the page: X along the baseline, Y up the letters, per drawing unit.
    const AcGeVector3d n = unitOr(normal, AcGeVector3d::kZAxis);
    const AcGeVector3d x = unitOr(direction, n.perpVector().normal());
    const AcGeVector3d y = n.crossProduct(x);
    const AcGePoint2d p = m_view.toPage(position);
    const AcGeVector2d X = m_view.toPage(x), Y = m_view.toPage(y);
    const double det = X.x * Y.y - X.y * Y.x;
    const double s2 = m_view.scale() * m_view.scale();
    // Written as a negated comparison so that a NaN determinant is refused as well.
    if (!finite(p) || !(std::abs(det) > 1e-9 * s2)) return;  // seen edge on

    const zk::gi::TextExtents& e = layout.extents;
    // The box covers both the ink and the line's own width, ascent and descent, since glyphs can
    // reach beyond these.
    const double x0 = std::min(e.minX, 0.0), x1 = std::max(e.maxX, e.width);
    const double y0 = std::min(e.minY, -e.descent), y1 = std::max(e.maxY, e.ascent);
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (double a : {x0, x1})
        for (double b : {y0, y1}) {
            // All four corners are needed, because in turned or mirrored text any of them can be
            // the outermost.
            const AcGePoint2d q = p + X * a + Y * b;
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
    if (!meets(guard(), minX, minY, maxX, maxY)) return;
    // Glyphs too small to see, or too large for the page's coordinates, are not drawn.
    const double scale = std::sqrt(std::abs(det));
    // A height of 2.5 at a scale of 0.01 is 0.025 page units and is skipped.
    if (height * scale < 0.05 || height * scale > 1e6) return;

    // Lines drawn earlier must be painted before the text, and the glyph paths below need an empty
    // path to start from.
    flush();
    const double wf = layout.widthFactor, shear = std::tan(layout.obliqueAngle);
    // At 0.3 pixels per unit, a height of 2.5 is 0.75 pixels and becomes a box.
    if (m_units.raster && height * Y.length() < kSmallestGlyphs) {
        // Text without ink, such as blanks alone, has no box to fill.
        if (e.maxX <= e.minX || e.maxY <= e.minY) return;
        bool first = true;
        for (auto [a, b] : {std::pair{e.minX, e.minY}, {e.maxX, e.minY}, {e.maxX, e.maxY}, {e.minX, e.maxY}}) {
            const AcGePoint2d q = p + X * a + Y * b;
            if (first) m_painter.moveTo(q.x, q.y);
            else m_painter.lineTo(q.x, q.y);
            first = false;
        }
        m_painter.closePath();
        m_painter.fill(m_rgb, kSmallTextCoverage);
        return;
    }
    if (m_units.raster) {
        // Outlines filled at their exact places (glyph images would be put on whole pixels).
        for (const zk::gi::GlyphRun& run : layout.runs) {
            const double k = run.scale;
            for (size_t i = 0; i < run.glyphs.size(); ++i) {
                // A glyph point (gx, gy) lands at p + X(run.x[i] + k(wf gx + shear gy)) + Y k gy:
                // scaled, widened and slanted, then moved to its place on the baseline. run.x[i]
                // is in drawing units and is not scaled again.
                const Affine toPage{X.x * k * wf,          X.y * k * wf,          k * (X.x * shear + Y.x),
                                    k * (X.y * shear + Y.y), p.x + X.x * run.x[i], p.y + X.y * run.x[i]};
                GlyphOutlines::instance().append(m_painter, run.face, run.glyphs[i], toPage);
            }
            // The glyphs of a run gather in one path and are filled together.
            m_painter.fill(m_rgb);
        }
        return;
    }
    // Vector pages keep texts as text.
    m_vector->showText(layout, Affine{X.x, X.y, Y.x, Y.y, p.x, p.y}, m_rgb);
}

// ---- geometry ----

Adesk::Boolean PageWorldDraw::polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*,
                                        Adesk::LongPtr) const {
    // The geometry calls answer kFalse even when nothing is drawn, which tells the caller to go
    // on.
    if (hidden() || n == 0 || pts == nullptr) return Adesk::kFalse;
    std::vector<AcGePoint2d>& page = self().m_scratch;
    page.clear();
    for (Adesk::UInt32 i = 0; i < n; ++i) page.push_back(m_view.toPage(pts[i]));
    self().strokePoints(page, false);
    return Adesk::kFalse;
}

Adesk::Boolean PageWorldDraw::polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const {
    if (hidden() || n == 0 || pts == nullptr) return Adesk::kFalse;
    std::vector<AcGePoint2d>& page = self().m_scratch;
    page.clear();
    for (Adesk::UInt32 i = 0; i < n; ++i) page.push_back(m_view.toPage(pts[i]));
    // A polygon is either filled or outlined, not both.
    if (m_fill == kAcGiFillAlways) self().fillPoints(page);
    else self().strokePoints(page, true);
    return Adesk::kFalse;
}

Adesk::Boolean PageWorldDraw::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const {
    if (hidden()) return Adesk::kFalse;
    self().arc(center, radius, normal, AcGeVector3d(), 2 * std::numbers::pi, 1, m_fill == kAcGiFillAlways);
    return Adesk::kFalse;
}

Adesk::Boolean PageWorldDraw::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                           const AcGeVector3d& startVector, double sweepAngle,
                                           AcGiArcType arcType) const {
    if (hidden()) return Adesk::kFalse;
    const int closed = arcType == kAcGiArcSector ? 2 : arcType == kAcGiArcChord ? 1 : 0;
    // An open arc encloses nothing, so it is stroked even when filling is on.
    self().arc(center, radius, normal, startVector, sweepAngle, closed, closed != 0 && m_fill == kAcGiFillAlways);
    return Adesk::kFalse;
}

Adesk::Boolean PageWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                    const AcGeVector3d& direction, double height, double width, double oblique,
                                    const ACHAR* msg) const {
    if (hidden() || msg == nullptr) return Adesk::kFalse;
    const zk::gi::StyleFont styleFont = zk::gi::defaultTextFont();
    self().drawText(position, normal, direction, styleFont, msg, height, width, oblique);
    return Adesk::kFalse;
}

Adesk::Boolean PageWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                    const AcGeVector3d& direction, const ACHAR* msg, Adesk::Int32 length,
                                    Adesk::Boolean, const AcGiTextStyle& style) const {
    if (hidden() || msg == nullptr) return Adesk::kFalse;
    const size_t whole = std::wcslen(msg);
    // A negative length means up to the terminator, and a length past the end is cut to the text.
    // msg must have a terminator in both cases, as wcslen reads up to it.
    const std::wstring_view s(msg, length < 0 ? whole : std::min(whole, static_cast<size_t>(length)));
    self().drawText(position, normal, direction, style.styleFont(), s, style.textSize(), style.xScale(),
                    style.obliquingAngle());
    return Adesk::kFalse;
}

// A lightweight polyline draws itself in lines, arcs and polygons, which come back here.
Adesk::Boolean PageWorldDraw::pline(const AcDbPolyline& lwBuf, Adesk::UInt32, Adesk::UInt32) const {
    // hidden() is not tested here: the calls that come back test it themselves, after the polyline
    // has had its chance to set traits.
    return const_cast<AcDbPolyline&>(lwBuf).worldDraw(&self());
}

Adesk::Boolean PageWorldDraw::draw(AcGiDrawable* d) const {
    return d != nullptr ? d->worldDraw(&self()) : Adesk::kFalse;
}

Adesk::Boolean PageWorldDraw::ray(const AcGePoint3d& basePoint, const AcGeVector3d& direction) const {
    if (hidden()) return Adesk::kFalse;
    // The range from 0 to infinity keeps the side ahead of the base point, and clipLine makes it
    // finite.
    self().paintLine(m_view.toPage(basePoint), m_view.toPage(direction), 0, INFINITY);
    return Adesk::kFalse;
}

Adesk::Boolean PageWorldDraw::xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const {
    if (hidden()) return Adesk::kFalse;
    // Two equal points give a zero direction, which clipLine refuses, so nothing is drawn.
    self().paintLine(m_view.toPage(p1), m_view.toPage(p2 - p1), -INFINITY, INFINITY);
    return Adesk::kFalse;
}

}  // namespace zk::render
