/*
 * Finds where two entities cross as seen in the XY plane, working on what they draw. primitivesOf
 * has an entity draw into a PrimitiveCollector, which reduces the calls to segments, circles,
 * arcs, rays and construction lines. intersectDrawnGeometry then tests each piece of the first
 * entity against each of the second, using boxes to rule out distant bounded pairs, and
 * intersectPair picks the routine for the two kinds. The points are solved in 2D and get their
 * height from the first entity's piece.
 */
#include "db/EntityIntersections.h"
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>
#include "db/AcDbEntity.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/CurveGeometry.h"
#include "ge/Intersect2d.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/fonts/FontLibrary.h"

namespace zk::db {
namespace {

// One drawn piece in world coordinates, seen in the XY plane.
struct Primitive {
    // For kRay and kXline the collector puts b one unit from a, so that b - a can be scaled by a
    // distance. For circles and arcs b merely repeats a.
    enum Kind { kSegment, kCircle, kArc, kRay, kXline } kind;
    AcGePoint3d a, b;      // segment ends; ray/xline base and a point along; circle/arc centre in a
    double radius = 0.0;
    double start = 0.0;    // arc start angle in XY, counter-clockwise
    double sweep = 0.0;    // arc sweep, negative when clockwise seen from +Z
};

// Collects what an entity draws as primitives (polylines and polygons as segments, texts as
// the outline of their box, curves out of the XY plane as fine segments).
class PrimitiveCollector : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    std::vector<Primitive> prims;

    AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
    // The collector serves as its own traits and geometry object, so whatever an entity draws ends
    // up in the one prims list.
    AcGiSubEntityTraits& subEntityTraits() const override { return self(); }
    AcGiGeometry* rawGeometry() const override { return &self(); }
    AcGiWorldGeometry& geometry() const override { return self(); }

    Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*, Adesk::LongPtr) const override {
        // Starting at 1 makes zero or one point add nothing. The kFalse returned here and by the
        // other drawing calls tells the entity to carry on drawing.
        for (Adesk::UInt32 i = 1; i < n; ++i) addSegment(pts[i - 1], pts[i]);
        return Adesk::kFalse;
    }
    Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const override {
        polyline(n, pts, nullptr, -1);
        // With two points the closing edge would repeat the only segment, so it is added from
        // three points on.
        if (n > 2) addSegment(pts[n - 1], pts[0]);
        return Adesk::kFalse;
    }
    Adesk::Boolean circle(const AcGePoint3d& c, double r, const AcGeVector3d& normal) const override {
        const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
        // A circle parallel to the XY plane keeps its exact form; a tilted one is passed on as
        // chords.
        if (isFlat(n)) {
            Primitive p{Primitive::kCircle, c, c};
            p.radius = r;
            self().prims.push_back(p);
        } else {
            addTilted(c, r, Ocs(n).u, n, zk::ge::kTwoPi);
        }
        return Adesk::kFalse;
    }
    Adesk::Boolean circularArc(const AcGePoint3d& c, double r, const AcGeVector3d& normal, const AcGeVector3d& startVector,
                               double sweep, AcGiArcType type) const override {
        const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
        const AcGeVector3d sv = startVector.isZeroLength() ? Ocs(n).u : startVector.normal();
        if (isFlat(n)) {
            Primitive p{Primitive::kArc, c, c};
            p.radius = r;
            p.start = std::atan2(sv.y, sv.x);
            // sweep turns about the normal, so a normal along -Z reverses it as seen from above.
            // With normal (0, 0, -1), start (1, 0, 0) and a sweep of pi/2, the stored sweep is
            // -pi/2 and the arc ends towards (0, -1).
            p.sweep = n.z > 0.0 ? sweep : -sweep;
            self().prims.push_back(p);
        } else {
            addTilted(c, r, sv, n, sweep);
        }
        // The end direction uses the original sweep, since it rotates about n itself and not about
        // +Z.
        const AcGeVector3d ev = AcGeVector3d(sv).rotateBy(sweep, n);
        const AcGePoint3d s = c + sv * r, e = c + ev * r;
        // A sector adds the two radii and a chord arc its closing line; a simple arc adds nothing
        // more.
        if (type == kAcGiArcSector) addSegment(e, c), addSegment(c, s);
        else if (type == kAcGiArcChord) addSegment(e, s);
        return Adesk::kFalse;
    }
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double width, double oblique, const ACHAR* msg) const override {
        if (msg == nullptr || height <= 0) return Adesk::kFalse;
        // This overload carries no style, so the box is measured with the default font.
        const zk::gi::StyleFont styleFont = zk::gi::defaultTextFont();
        addBox(position, normal, direction, zk::gi::FontLibrary::instance().measure(styleFont, msg, height, width, oblique));
        return Adesk::kFalse;
    }
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        const ACHAR* msg, Adesk::Int32 length, Adesk::Boolean, const AcGiTextStyle& style) const override {
        if (msg == nullptr) return Adesk::kFalse;
        // A negative length means msg ends with a null character; otherwise exactly length
        // characters are used and no terminator is needed.
        std::wstring_view s(msg, length < 0 ? std::wcslen(msg) : static_cast<size_t>(length));
        addBox(position, normal, direction,
               zk::gi::FontLibrary::instance().measure(style.styleFont(), s, style.textSize(), style.xScale(),
                                                       style.obliquingAngle()));
        return Adesk::kFalse;
    }
    // The centre line of the polyline's segments, whatever their widths.
    Adesk::Boolean pline(const AcDbPolyline& pl, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs) const override {
        const unsigned int n = pl.numVerts();
        const unsigned int segs = n < 2 ? 0 : (pl.isClosed() ? n : n - 1);
        // A numSegs of 0 means every segment from fromIndex on. For a closed polyline of 4
        // vertices segs is 4; fromIndex 1 with numSegs 2 gives last = 3, so segments 1 and 2 are
        // drawn.
        const unsigned int last = numSegs == 0 ? segs : std::min(segs, fromIndex + numSegs);
        for (unsigned int i = fromIndex; i < last; ++i) {
            AcGeCircArc3d arc;
            AcGeLineSeg3d seg;
            // The arc query fails for a straight segment, which then goes to the line branch.
            // Segments that are neither, such as those between coincident vertices, add nothing.
            if (pl.getArcSegAt(i, arc) == Acad::eOk)
                circularArc(arc.center(), arc.radius(), arc.normal(), arc.refVec(), arc.endAng() - arc.startAng(),
                            kAcGiArcSimple);
            else if (pl.getLineSegAt(i, seg) == Acad::eOk && pl.segType(i) == AcDbPolyline::kLine)
                addSegment(seg.startPoint(), seg.endPoint());
        }
        return Adesk::kFalse;
    }
    Adesk::Boolean draw(AcGiDrawable* d) const override {
        // A nested drawable draws into this same collector, so its pieces join those of its
        // parent.
        if (d != nullptr) d->worldDraw(&self());
        return Adesk::kFalse;
    }
    Adesk::Boolean ray(const AcGePoint3d& base, const AcGeVector3d& dir) const override {
        if (!dir.isZeroLength()) self().prims.push_back(Primitive{Primitive::kRay, base, base + dir.normal()});
        return Adesk::kFalse;
    }
    Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override {
        if (!p1.isEqualTo(p2)) self().prims.push_back(Primitive{Primitive::kXline, p1, p1 + (p2 - p1).normal()});
        return Adesk::kFalse;
    }

    // Colour, layer, line weight and fill do not affect where geometry crosses: the setters drop
    // their values and the getters give fixed answers.
    void setColor(Adesk::UInt16) override {}
    Adesk::UInt16 color() const override { return 7; }
    void setLayer(AcDbObjectId) override {}
    AcDbObjectId layerId() const override { return AcDbObjectId::kNull; }
    void setLineWeight(AcDb::LineWeight) override {}
    AcDb::LineWeight lineWeight() const override { return AcDb::kLnWtByLayer; }
    void setFillType(AcGiFillType) override {}
    AcGiFillType fillType() const override { return kAcGiFillNever; }

private:
    // The drawing interface is const, yet the calls must add to prims. Casting const away is valid
    // because primitivesOf creates the collector as a non-const object.
    PrimitiveCollector& self() const { return const_cast<PrimitiveCollector&>(*this); }
    // Expects a unit normal; one pointing down counts as flat too.
    static bool isFlat(const AcGeVector3d& n) { return std::abs(n.x) < 1e-12 && std::abs(n.y) < 1e-12; }

    void addSegment(const AcGePoint3d& a, const AcGePoint3d& b) const {
        self().prims.push_back(Primitive{Primitive::kSegment, a, b});
    }
    // A circle or arc out of the XY plane projects to an ellipse: fine chords stand for it.
    void addTilted(const AcGePoint3d& c, double r, const AcGeVector3d& sv, const AcGeVector3d& n, double sweep) const {
        // v is perpendicular to sv within the circle's plane, so sv * cos + v * sin runs
        // counter-clockwise about n.
        const AcGeVector3d v = n.crossProduct(sv);
        // No chord spans more than 1/1024 of a turn: a full circle gets 1024 pieces, a quarter
        // 256, and tiny sweeps at least 8. At radius 100 a chord strays from the curve by about
        // 0.0005.
        const int pieces = std::max(8, static_cast<int>(std::ceil(std::abs(sweep) / (zk::ge::kTwoPi / 1024))));
        AcGePoint3d prev = c + sv * r;
        for (int k = 1; k <= pieces; ++k) {
            const double t = sweep * k / pieces;
            const AcGePoint3d p = c + sv * (r * std::cos(t)) + v * (r * std::sin(t));
            addSegment(prev, p);
            prev = p;
        }
    }
    void addBox(const AcGePoint3d& pos, const AcGeVector3d& normal, const AcGeVector3d& direction,
                const zk::gi::TextExtents& e) const {
        // Only a text without extent in both directions is dropped; one that is flat in a single
        // direction still counts.
        if (e.maxX <= e.minX && e.maxY <= e.minY) return;
        const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
        const AcGeVector3d x = direction.isZeroLength() ? Ocs(n).u : direction.normal();
        const AcGeVector3d y = n.crossProduct(x);
        const AcGePoint3d corners[4] = {pos + x * e.minX + y * e.minY, pos + x * e.maxX + y * e.minY,
                                        pos + x * e.maxX + y * e.maxY, pos + x * e.minX + y * e.maxY};
        polygon(4, corners);
    }
};

AcGePoint2d xy(const AcGePoint3d& p) { return {p.x, p.y}; }

zk::ge::Extents2d boxOf(const Primitive& p) {
    zk::ge::Extents2d box;
    switch (p.kind) {
        case Primitive::kSegment:
            box.addPoint(xy(p.a));
            box.addPoint(xy(p.b));
            break;
        case Primitive::kCircle:
        case Primitive::kArc:
            // An arc gets the box of its full circle: larger than needed, but it can never exclude
            // a real crossing.
            box.addPoint(AcGePoint2d(p.a.x - p.radius, p.a.y - p.radius));
            box.addPoint(AcGePoint2d(p.a.x + p.radius, p.a.y + p.radius));
            break;
        default:
            // A ray or construction line has no finite box, so only its base is entered. Callers
            // must therefore not reject such a piece by its box.
            box.addPoint(xy(p.a));
            break;
    }
    return box;
}

bool isLinear(const Primitive& p) { return p.kind == Primitive::kRay || p.kind == Primitive::kXline; }

// A ray or construction line cut down to a segment that reaches past every point of box.
Primitive clipTo(const Primitive& p, const zk::ge::Extents2d& box) {
    const AcGePoint2d b = xy(p.a);
    double reach = 0.0;
    for (const AcGePoint2d& c : {box.min, box.max, AcGePoint2d(box.min.x, box.max.y), AcGePoint2d(box.max.x, box.min.y)})
        reach = std::max(reach, b.distanceTo(c));
    // The margin puts the end clearly past the farthest corner, and keeps the segment from
    // shrinking to nothing when reach is 0. From base (0, 0) to a box (3, 4)-(6, 8) the farthest
    // corner is 10 away, so reach becomes 11.1.
    reach = reach * 1.01 + 1.0;
    const AcGeVector3d d = p.b - p.a;
    // A ray still starts at its base, while a construction line is extended both ways.
    return Primitive{Primitive::kSegment, p.kind == Primitive::kXline ? p.a - d * reach : p.a, p.a + d * reach};
}

// Intersections of two unbounded linear pieces, directly.
void intersectLinears(const Primitive& p, const Primitive& q, AcGePoint2dArray& out, double tol) {
    const AcGeVector2d d1 = xy(p.b) - xy(p.a), d2 = xy(q.b) - xy(q.a);
    const double den = d1.x * d2.y - d1.y * d2.x;
    // Parallel pieces give no point, even when they lie on the same line.
    if (std::abs(den) <= 1e-12) return;
    const AcGeVector2d w = xy(q.a) - xy(p.a);
    // Solves p.a + d1 * s = q.a + d2 * t. For p from (0, 0) along (1, 0) and q from (3, -2) along
    // (0, 1), den is 1, s is 3 and t is 2, giving the point (3, 0).
    const double s = (w.x * d2.y - w.y * d2.x) / den, t = (w.x * d1.y - w.y * d1.x) / den;
    // A negative parameter lies behind a ray's base, allowed only within tol; construction lines
    // have no such limit.
    if ((p.kind == Primitive::kRay && s < -tol) || (q.kind == Primitive::kRay && t < -tol)) return;
    out.append(xy(p.a) + d1 * s);
}

zk::ge::Arc2 arcOf(const Primitive& p) { return zk::ge::Arc2(xy(p.a), p.radius, p.start, p.sweep); }
zk::ge::Circle2 circleOf(const Primitive& p) { return zk::ge::Circle2{xy(p.a), p.radius}; }

void intersectPair(Primitive p, Primitive q, AcGePoint2dArray& out, double tol) {
    using K = Primitive;
    // Two unbounded pieces must be handled first, because clipTo needs the box of a bounded
    // partner.
    if (isLinear(p) && isLinear(q)) return intersectLinears(p, q, out, tol);
    if (isLinear(p)) p = clipTo(p, boxOf(q));
    if (isLinear(q)) q = clipTo(q, boxOf(p));
    // The two swaps order the kinds as segment, circle, arc, leaving six pairings to handle. An
    // arc with a ray becomes arc and segment, then segment and arc. Since p and q are copies, the
    // caller's first piece stays the one used for the height.
    if (q.kind == K::kSegment && p.kind != K::kSegment) std::swap(p, q);
    if (q.kind == K::kCircle && p.kind == K::kArc) std::swap(p, q);
    switch (p.kind) {
        case K::kSegment:
            switch (q.kind) {
                case K::kSegment: zk::ge::intersectSegments(xy(p.a), xy(p.b), xy(q.a), xy(q.b), out, tol); return;
                case K::kCircle: zk::ge::intersectSegmentCircle(xy(p.a), xy(p.b), circleOf(q), out, tol); return;
                case K::kArc: zk::ge::intersectSegmentArc(xy(p.a), xy(p.b), arcOf(q), out, tol); return;
                default: return;
            }
        case K::kCircle:
            if (q.kind == K::kCircle) zk::ge::intersectCircles(circleOf(p), circleOf(q), out, tol);
            else zk::ge::intersectCircleArc(circleOf(p), arcOf(q), out, tol);
            return;
        case K::kArc: zk::ge::intersectArcs(arcOf(p), arcOf(q), out, tol); return;
        default: return;
    }
}

// The height of the first entity's piece over a point of the XY plane.
double heightAt(const Primitive& p, const AcGePoint2d& pt) {
    // Circles and arcs kept in this form are parallel to the XY plane, so the centre's height
    // holds for every point.
    if (p.kind == Primitive::kCircle || p.kind == Primitive::kArc) return p.a.z;
    const AcGeVector2d d = xy(p.b) - xy(p.a);
    const double len2 = d.lengthSqrd();
    // t is the position along the piece seen from above: on a segment from (0, 0, 0) to (10, 0,
    // 5), the point (4, 0) gives t = 0.4 and height 2. A vertical piece has no length in XY and
    // takes the height of a.
    const double t = len2 > 0.0 ? (pt - xy(p.a)).dotProduct(d) / len2 : 0.0;
    // Clamping keeps a point just past a segment's end, found within tolerance, from getting a
    // height outside the segment's range.
    return p.a.z + (p.b.z - p.a.z) * (p.kind == Primitive::kSegment ? std::clamp(t, 0.0, 1.0) : t);
}

std::vector<Primitive> primitivesOf(const AcDbEntity* e) {
    PrimitiveCollector c;
    // Polylines skip their own worldDraw and go straight to pline, which yields the centre line
    // whatever widths they have.
    if (const auto* pl = AcDbPolyline::cast(e)) c.geometry().pline(*pl);
    else const_cast<AcDbEntity*>(e)->worldDraw(&c);
    return std::move(c.prims);
}

double magnitudeOf(const zk::ge::Extents2d& b) {
    return std::max({std::abs(b.min.x), std::abs(b.min.y), std::abs(b.max.x), std::abs(b.max.y)});
}

// The boxes are widened by tol, so pieces that only touch still reach the exact test.
bool overlap(const zk::ge::Extents2d& a, const zk::ge::Extents2d& b, double tol) {
    return a.min.x <= b.max.x + tol && b.min.x <= a.max.x + tol && a.min.y <= b.max.y + tol && b.min.y <= a.max.y + tol;
}

}  // namespace

Acad::ErrorStatus intersectDrawnGeometry(const AcDbEntity* a, const AcDbEntity* b, AcDb::Intersect intType,
                                         AcGePoint3dArray& points) {
    if (a == nullptr || b == nullptr) return Acad::eNullEntityPointer;
    // Extending either entity is not supported; the call returns with points unchanged.
    if (intType != AcDb::kOnBothOperands) return Acad::eNotImplementedYet;
    const std::vector<Primitive> pa = primitivesOf(a), pb = primitivesOf(b);
    std::vector<zk::ge::Extents2d> boxB;
    boxB.reserve(pb.size());
    for (const Primitive& q : pb) boxB.push_back(boxOf(q));
    // Points already in the caller's array are kept and take no part in the duplicate test below.
    const int before = points.length();
    for (const Primitive& p : pa) {
        const zk::ge::Extents2d boxP = boxOf(p);
        for (size_t j = 0; j < pb.size(); ++j) {
            const double tol = onCurveTol(std::max(magnitudeOf(boxP), magnitudeOf(boxB[j])));
            if (!isLinear(p) && !isLinear(pb[j]) && !overlap(boxP, boxB[j], tol)) continue;
            AcGePoint2dArray found;
            intersectPair(p, pb[j], found, tol);
            for (const AcGePoint2d& pt : found) {
                // A point where pieces join (a shared end) is found once.
                bool seen = false;
                // Duplicates are compared in XY only, so where pieces of different height cross at
                // one place the first one found sets the height.
                for (int k = before; k < points.length() && !seen; ++k)
                    seen = std::hypot(points[k].x - pt.x, points[k].y - pt.y) <= tol;
                if (!seen) points.append(AcGePoint3d(pt.x, pt.y, heightAt(p, pt)));
            }
        }
    }
    return Acad::eOk;
}

}  // namespace zk::db
