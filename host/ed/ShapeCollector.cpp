// A world draw that turns what an entity draws into the display-plane shapes of DrawnShapes.
#include <cmath>
#include <cwchar>
#include <numbers>
#include <optional>
#include "db/AcDbPolyline.h"
#include "ed/DrawnShapes.h"
#include "ge/Bulge.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/fonts/FontLibrary.h"

namespace zk::ed {

namespace {

// Passes itself to the drawable as world draw, geometry and traits at once, so a trait the
// drawable sets is already in force for the next primitive it draws. Every primitive ends up as
// segments, arcs, points or filled areas in m_shapes, with its points taken through project.
class ShapeCollector : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    explicit ShapeCollector(const AcGeMatrix3d& toDisplay) : m_toDisplay(toDisplay) {}
    DrawnShapes& shapes() { return m_shapes; }

    AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
    AcGiSubEntityTraits& subEntityTraits() const override { return self(); }
    AcGiGeometry* rawGeometry() const override { return &self(); }
    AcGiWorldGeometry& geometry() const override { return self(); }

private:
    // The accessors are const yet must hand out non-const references to this same object. The cast
    // is well defined because collectShapes creates the collector as a non-const local.
    ShapeCollector& self() const { return const_cast<ShapeCollector&>(*this); }

    // The display plane is the XY plane after the transform, so the depth z is simply dropped.
    AcGePoint2d project(const AcGePoint3d& p) const {
        const AcGePoint3d q = m_toDisplay * p;
        return {q.x, q.y};
    }

    void addSegment(const AcGePoint3d& a, const AcGePoint3d& b) const {
        m_shapes.segments.emplace_back(project(a), project(b));
    }

    // An arc in the plane of normal; exact when that plane faces the viewer, else as chords.
    void addArc(const AcGePoint3d& c, double r, const AcGeVector3d& normal, const AcGeVector3d& startVector,
                double sweep) const {
        const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
        AcGeVector3d u = startVector.isZeroLength() ? n.perpVector() : startVector;
        // Removes the part of u along n, so that the start direction lies in the arc's plane. A
        // start vector parallel to n leaves nothing, and a perpendicular of n then takes its
        // place.
        u = (u - n * u.dotProduct(n));
        if (u.isZeroLength()) u = n.perpVector();
        u = u.normal();
        // With n, u and v right-handed, a positive sweep runs counterclockwise as seen from the
        // tip of n.
        const AcGeVector3d v = n.crossProduct(u);
        // More than one full turn would only retrace the circle, and the limit also caps the chord
        // count below at 72.
        sweep = std::clamp(sweep, -2.0 * std::numbers::pi, 2.0 * std::numbers::pi);
        const AcGeVector3d nd = m_toDisplay * n;
        // For a transform that keeps lengths, nd.z is the cosine of the angle between the normal
        // and the viewing axis. The tolerance then admits a tilt of about 0.000045 radians, and
        // either sign counts as facing.
        if (std::abs(nd.z) > 1.0 - 1e-9) {
            const AcGeVector3d ud = m_toDisplay * u;
            const double start = std::atan2(ud.y, ud.x);
            // Seen from behind, a counterclockwise arc runs clockwise. A quarter turn about a
            // normal pointing away from the viewer therefore gets a sweep of minus pi/2.
            const double s = nd.z > 0 ? sweep : -sweep;
            if (std::abs(std::abs(sweep) - 2.0 * std::numbers::pi) < 1e-12)
                m_shapes.arcs.push_back(zk::ge::Arc2::fullCircle(project(c), r));
            else
                m_shapes.arcs.emplace_back(project(c), r, start, s);
            return;
        }
        // A full turn takes 72 chords of 5 degrees and a quarter turn 18. Short arcs still get 8,
        // so a 10 degree arc is not reduced to 2 chords.
        const int steps = std::max(8, static_cast<int>(std::ceil(std::abs(sweep) / (2.0 * std::numbers::pi) * 72)));
        AcGePoint3d prev = c + u * r;
        for (int i = 1; i <= steps; ++i) {
            // The angle is computed from i rather than summed up, so rounding errors do not build
            // up towards the end point.
            const double t = sweep * i / steps;
            const AcGePoint3d p = c + u * (r * std::cos(t)) + v * (r * std::sin(t));
            addSegment(prev, p);
            prev = p;
        }
    }

    // The text's box from its measured extents, placed by position, direction and normal.
    void addTextBox(const AcGePoint3d& pos, const AcGeVector3d& normal, const AcGeVector3d& direction,
                    const zk::gi::TextExtents& e, double height) const {
        const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
        const AcGeVector3d x = direction.isZeroLength() ? n.perpVector().normal() : direction.normal();
        const AcGeVector3d y = n.crossProduct(x);
        // The box takes in the insertion point and reaches to the larger of width and maxX. With
        // minX -0.5, width 10 and maxX 9.8 it runs from -0.5 to 10.
        double x0 = std::min(0.0, e.minX), x1 = std::max(e.width, e.maxX);
        double y0 = std::min(0.0, e.minY), y1 = e.maxY;
        // Extents without any vertical size fall back to the text height, so that the box does not
        // collapse to a line.
        if (e.maxY <= e.minY) y1 = height;
        // Text without width has no box to show and is kept as a point at its position.
        if (x1 <= x0) {
            m_shapes.points.push_back(project(pos));
            return;
        }
        // The corners go round the box in order, as the outline of an area needs; swapping two
        // would make it cross itself.
        const AcGePoint3d corners[4] = {pos + x * x0 + y * y0, pos + x * x1 + y * y0, pos + x * x1 + y * y1,
                                        pos + x * x0 + y * y1};
        std::vector<AcGePoint2d> box;
        for (const auto& p : corners) box.push_back(project(p));
        m_shapes.areas.push_back(std::move(box));
    }

    Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*,
                            Adesk::LongPtr) const override {
        // A single point has no segment and would otherwise vanish. With n equal to 0 neither this
        // line nor the loop touches pts.
        if (n == 1) m_shapes.points.push_back(project(pts[0]));
        for (Adesk::UInt32 i = 1; i < n; ++i) addSegment(pts[i - 1], pts[i]);
        // In the drawing interface kFalse means carry on, while kTrue would ask the drawable to
        // stop. The other primitives return it for the same reason.
        return Adesk::kFalse;
    }

    Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const override {
        if (n == 0) return Adesk::kFalse;
        // Only a filled polygon of at least three points becomes an area; others are reduced to
        // their outline below.
        if (m_fill == kAcGiFillAlways && n >= 3) {
            std::vector<AcGePoint2d> area;
            for (Adesk::UInt32 i = 0; i < n; ++i) area.push_back(project(pts[i]));
            m_shapes.areas.push_back(std::move(area));
            return Adesk::kFalse;
        }
        polyline(n, pts, nullptr, -1);
        // Two points are already joined by polyline, so a closing edge would only repeat that
        // segment backwards.
        if (n > 2) addSegment(pts[n - 1], pts[0]);
        return Adesk::kFalse;
    }

    Adesk::Boolean circle(const AcGePoint3d& c, double r, const AcGeVector3d& normal) const override {
        addArc(c, r, normal, AcGeVector3d(), 2.0 * std::numbers::pi);
        return Adesk::kFalse;
    }

    Adesk::Boolean circularArc(const AcGePoint3d& c, double r, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweep, AcGiArcType type) const override {
        addArc(c, r, normal, startVector, sweep);
        // A simple arc has no closing lines. Without a start vector addArc chooses the direction
        // itself, so the end points are not known here.
        if (type == kAcGiArcSimple || startVector.isZeroLength()) return Adesk::kFalse;
        const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
        const AcGeVector3d u = startVector.normal();
        const AcGePoint3d s = c + u * r;
        // rotateBy turns the vector in place, so it works on a copy of the const u.
        AcGeVector3d ue = u;
        const AcGePoint3d e = c + ue.rotateBy(sweep, n) * r;
        // A sector is closed by two radii, the other remaining type by the chord between the arc's
        // ends.
        if (type == kAcGiArcSector) {
            addSegment(c, s);
            addSegment(c, e);
        } else {
            addSegment(s, e);
        }
        return Adesk::kFalse;
    }

    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double width, double oblique, const ACHAR* msg) const override {
        if (msg == nullptr || height <= 0) return Adesk::kFalse;
        const zk::gi::StyleFont styleFont = zk::gi::defaultTextFont();
        addTextBox(position, normal, direction,
                   zk::gi::FontLibrary::instance().measure(styleFont, msg, height, width, oblique), height);
        return Adesk::kFalse;
    }

    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        const ACHAR* msg, Adesk::Int32 length, Adesk::Boolean,
                        const AcGiTextStyle& style) const override {
        if (msg == nullptr) return Adesk::kFalse;
        // A negative length means that msg ends with a 0. Otherwise exactly length characters are
        // taken, and no terminator is needed.
        std::wstring_view s(msg, length < 0 ? std::wcslen(msg) : static_cast<size_t>(length));
        addTextBox(position, normal, direction,
                   zk::gi::FontLibrary::instance().measure(style.styleFont(), s, style.textSize(), style.xScale(),
                                                           style.obliquingAngle()),
                   style.textSize());
        return Adesk::kFalse;
    }

    // The polyline's segments, straight and arc, in its plane at its elevation.
    Adesk::Boolean pline(const AcDbPolyline& pl, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs) const override {
        const unsigned n = pl.numVerts();
        if (n == 0) return Adesk::kFalse;
        const AcGeVector3d normal = pl.normal();
        // The vertices are 2D points in the plane given by the normal. The elevation becomes their
        // z there before ocs takes them to world coordinates.
        const AcGeMatrix3d ocs = AcGeMatrix3d::planeToWorld(normal);
        const double elev = pl.elevation();
        auto toWorld = [&](const AcGePoint2d& p) { return ocs * AcGePoint3d(p.x, p.y, elev); };
        AcGePoint2d p0;
        if (n == 1) {
            pl.getPointAt(0, p0);
            m_shapes.points.push_back(project(toWorld(p0)));
            return Adesk::kFalse;
        }
        // A closed polyline has one more segment, from the last vertex back to the first. With 4
        // vertices it has 4 segments, and the index (i + 1) % n wraps from 3 to 0.
        const unsigned segCount = pl.isClosed() ? n : n - 1;
        // A numSegs of 0 means all segments from fromIndex on. For an open polyline of 5 vertices,
        // fromIndex 1 and numSegs 2 give last 3, so segments 1 and 2 are drawn.
        const unsigned last = numSegs == 0 ? segCount : std::min(segCount, fromIndex + numSegs);
        for (unsigned i = fromIndex; i < last; ++i) {
            AcGePoint2d a, b;
            double bulge = 0.0;
            pl.getPointAt(i, a);
            pl.getPointAt((i + 1) % n, b);
            pl.getBulgeAt(i, bulge);
            std::optional<zk::ge::Arc2> arc = zk::ge::bulgeArc(a, b, bulge);
            if (!arc) {
                addSegment(toWorld(a), toWorld(b));
                continue;
            }
            const AcGePoint2d c = arc->center();
            // The start angle is measured in the polyline's plane, so it is passed on as a world
            // direction, from which addArc works out the angle in the display.
            const AcGeVector3d start = ocs * AcGeVector3d(std::cos(arc->startAngle()), std::sin(arc->startAngle()), 0.0);
            addArc(toWorld(c), arc->radius(), normal, start, arc->sweep());
        }
        return Adesk::kFalse;
    }

    Adesk::Boolean draw(AcGiDrawable* d) const override {
        // A nested drawable draws into this same collector, so its shapes join the same lists and
        // it shares the current traits.
        if (d != nullptr) d->worldDraw(const_cast<ShapeCollector*>(this));
        return Adesk::kFalse;
    }

    void setColor(Adesk::UInt16 c) override { m_color = c; }
    Adesk::UInt16 color() const override { return m_color; }
    void setLayer(AcDbObjectId id) override { m_layer = id; }
    AcDbObjectId layerId() const override { return m_layer; }
    void setLineWeight(AcDb::LineWeight lw) override { m_lineWeight = lw; }
    AcDb::LineWeight lineWeight() const override { return m_lineWeight; }
    void setFillType(AcGiFillType ft) override { m_fill = ft; }
    AcGiFillType fillType() const override { return m_fill; }

    AcGeMatrix3d m_toDisplay;
    // Mutable because the drawing functions that fill it are const in the interface.
    mutable DrawnShapes m_shapes;
    Adesk::UInt16 m_color = 7;
    AcDbObjectId m_layer;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLayer;
    // Of the traits only this one affects what is collected; colour, layer and line weight are
    // just handed back when asked for. Polygons stay outlines until a drawable sets
    // kAcGiFillAlways.
    AcGiFillType m_fill = kAcGiFillNever;
};

}  // namespace

DrawnShapes collectShapes(AcGiDrawable* drawable, const AcGeMatrix3d& toDisplay) {
    ShapeCollector collector(toDisplay);
    if (drawable != nullptr) drawable->worldDraw(&collector);
    // shapes() returns a reference, so without the move the lists would be copied out of the local
    // collector.
    return std::move(collector.shapes());
}

}  // namespace zk::ed
