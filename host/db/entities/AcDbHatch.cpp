/*
 * Holds a hatch as a list of boundary loops in the plane given by its normal and elevation, and
 * draws, measures, transforms and files them. A loop is either a polyline with bulges or a list of
 * edges; ellipse and spline edges keep their data as group texts that are parsed when needed.
 * segmentsOf reduces both kinds to bulged segments, on which outlineOf, the extents and
 * getLoopAt's edge case build. Drawing flattens those segments to points, and toWorld lifts plane
 * coordinates into space as the last step. writeLoops and readLoops have to agree field by field.
 */
#include "db/entities/AcDbHatch.h"
#include <algorithm>
#include <charconv>
#include <cwctype>
#include <initializer_list>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include "db/AcDbDwgFiler.h"
#include "db/entities/Ocs.h"
#include "db/entities/PolylineFit.h"
#include "ge/Bulge.h"
#include "ge/Intersect2d.h"
#include "gi/AcGiWorldDraw.h"

ACRX_DEFINE_HOST_CLASS(AcDbHatch, AcDbEntity, L"HATCH", ACRX_HOST_CTOR(AcDbHatch))

using zk::db::HatchEdge;
using zk::db::HatchLoop;
using zk::db::KeptGroup;

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Blanks are skipped by hand because from_chars does not accept leading white space. Text that is
// no number leaves v at 0.0, so this has no way to report an error.
double number(const std::string& text) {
    double v = 0.0;
    const char* b = text.data();
    while (b < text.data() + text.size() && *b == ' ') ++b;
    std::from_chars(b, text.data() + text.size(), v);
    return v;
}

void setNumber(std::string& text, double v) {
    char buf[32];
    // This to_chars form writes the shortest text that reads back as the same double, so repeated
    // transforms add no formatting loss. Such text needs at most 24 characters, which fits the
    // buffer.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    text.assign(buf, static_cast<size_t>(r.ptr - buf));
}

// The sweep in degrees from start to end turning counter-clockwise, in (0, 360].
double ccwSweep(double start, double end) {
    // fmod keeps the sign of its first argument, hence the correction: from 350 to 10 gives -340,
    // then 20. Equal angles give 0 and become 360, a full turn.
    double s = std::fmod(end - start, 360.0);
    if (s <= 0.0) s += 360.0;
    return s;
}

// A parametrised edge (circle or ellipse) as the platform stores it: clockwise edges keep
// their angles negated.
struct Sweep {
    double start, sweep;  // radians; sweep negative for clockwise
};
// Nothing for angles that are not finite numbers.
std::optional<Sweep> sweepOf(double startDeg, double endDeg, bool ccw) {
    if (!std::isfinite(startDeg) || !std::isfinite(endDeg)) return std::nullopt;
    const double s = ccwSweep(startDeg, endDeg) * kDeg;
    // A clockwise edge stored as 30 to 120 really starts at -30 degrees and sweeps -90, ending at
    // -120.
    return ccw ? Sweep{startDeg * kDeg, s} : Sweep{-startDeg * kDeg, -s};
}

struct EllipseEdge {
    AcGePoint2d center;
    AcGeVector2d major;
    double ratio = 1.0, start = 0.0, end = 360.0;
    bool ccw = true;
};
// Groups that are absent keep the defaults, which describe a full counter-clockwise turn; when a
// code is repeated, the last one wins.
EllipseEdge parseEllipse(const std::vector<KeptGroup>& g) {
    EllipseEdge e;
    for (const auto& x : g) {
        const double v = number(x.text);
        switch (x.code) {
            case 10: e.center.x = v; break;
            case 20: e.center.y = v; break;
            case 11: e.major.x = v; break;
            case 21: e.major.y = v; break;
            case 40: e.ratio = v; break;
            case 50: e.start = v; break;
            case 51: e.end = v; break;
            case 73: e.ccw = v != 0.0; break;
            default: break;
        }
    }
    return e;
}

struct SplineEdge {
    int degree = 3;
    std::vector<double> knots, weights;
    std::vector<AcGePoint3d> ctl;
};
SplineEdge parseSpline(const std::vector<KeptGroup>& g) {
    SplineEdge s;
    for (const auto& x : g) {
        const double v = number(x.text);
        switch (x.code) {
            // The range is tested before the cast because converting a double too large for int is
            // undefined. Values outside 1 to 25, and NaN, give degree 0.
            case 94: s.degree = v >= 1.0 && v <= 25.0 ? static_cast<int>(v) : 0; break;
            case 40: s.knots.push_back(v); break;
            case 10: s.ctl.emplace_back(v, 0.0, 0.0); break;
            // Code 10 opens a control point and 20 completes the latest one, so a 20 with no point
            // before it is dropped.
            case 20: if (!s.ctl.empty()) s.ctl.back().y = v; break;
            case 42: s.weights.push_back(v); break;
            default: break;
        }
    }
    return s;
}

// Straight chords along a sampled edge.
template <class F>
void addChords(std::vector<AcGePoint2d>& pts, int count, F pointAt) {
    // Emits count + 1 points so that both ends are included: a count of 8 samples 0, 1/8 and so on
    // up to 1. The count must be at least 1.
    for (int i = 0; i <= count; ++i) pts.push_back(pointAt(double(i) / count));
}

}  // namespace

AcDbHatch::AcDbHatch() = default;
AcDbHatch::~AcDbHatch() = default;

// ---- properties ----

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType patType, const ACHAR* patName) {
    if (patName == nullptr) return Acad::eNullPtr;
    assertWriteEnabled();
    m_patternType = static_cast<Adesk::UInt8>(patType);
    m_patternName = patName;
    std::wstring upper(m_patternName);
    for (auto& c : upper) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    // The solid flag follows from name and type together and is renewed on each call. "Solid" in
    // any letter case counts, but only as a predefined pattern; a user-defined pattern of that
    // name is not solid.
    m_solid = patType == kPreDefined && upper == L"SOLID";
    return Acad::eOk;
}
// The pointer refers to the hatch's own string, so it goes stale once the pattern name changes.
const ACHAR* AcDbHatch::patternName() const { return m_patternName.c_str(); }
AcDbHatch::HatchPatternType AcDbHatch::patternType() const { return static_cast<HatchPatternType>(m_patternType); }
bool AcDbHatch::isSolidFill() const { return m_solid; }
bool AcDbHatch::associative() const { return m_associative; }
Acad::ErrorStatus AcDbHatch::setAssociative(bool isAssociative) {
    assertWriteEnabled();
    m_associative = isAssociative;
    return Acad::eOk;
}
double AcDbHatch::elevation() const { return m_elevation; }
Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
    assertWriteEnabled();
    m_elevation = elevation;
    return Acad::eOk;
}
AcGeVector3d AcDbHatch::normal() const { return m_normal; }
Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}
AcDbHatch::HatchStyle AcDbHatch::hatchStyle() const { return static_cast<HatchStyle>(m_style); }
Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
    if (style < kNormal || style > kIgnore) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_style = static_cast<Adesk::UInt8>(style);
    return Acad::eOk;
}
double AcDbHatch::patternAngle() const { return m_patternAngle; }
Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
    assertWriteEnabled();
    m_patternAngle = angle;
    return Acad::eOk;
}
double AcDbHatch::patternScale() const { return m_patternScale; }
Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0.0)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_patternScale = scale;
    return Acad::eOk;
}
// A user-defined pattern's spacing shares the scale's group (41).
double AcDbHatch::patternSpace() const { return m_patternScale; }
Acad::ErrorStatus AcDbHatch::setPatternSpace(double space) { return setPatternScale(space); }
bool AcDbHatch::patternDouble() const { return m_patternDouble; }
Acad::ErrorStatus AcDbHatch::setPatternDouble(bool isDouble) {
    assertWriteEnabled();
    m_patternDouble = isDouble;
    return Acad::eOk;
}

// ---- loops ----

int AcDbHatch::numLoops() const { return static_cast<int>(m_loops.size()); }

Adesk::Int32 AcDbHatch::loopTypeAt(int loopIndex) const {
    // A bad index gives kDefault, not an error, so callers who must tell the two apart should
    // check against numLoops first.
    if (loopIndex < 0 || loopIndex >= numLoops()) return kDefault;
    return m_loops[static_cast<size_t>(loopIndex)].type;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
    // Two vertices are enough because loops close and sides may curve: two vertices with bulge 1
    // each make a full circle.
    if (vertices.length() < 2) return Acad::eInvalidInput;
    if (!bulges.isEmpty() && bulges.length() != vertices.length()) return Acad::eInvalidInput;
    HatchLoop loop;
    // The polyline flag is forced on because the data is stored as vertices; without it the other
    // methods would look for edges and find none.
    loop.type = loopType | kPolyline;
    for (int i = 0; i < vertices.length(); ++i) {
        loop.vertices.push_back(vertices[i]);
        const double b = bulges.isEmpty() ? 0.0 : bulges[i];
        loop.bulges.push_back(b);
        loop.hasBulges |= b != 0.0;
    }
    return appendLoop(loop);
}

Acad::ErrorStatus AcDbHatch::appendLoop(const HatchLoop& loop) {
    assertWriteEnabled();
    m_loops.push_back(loop);
    // Brings the bulges to one per vertex, padding or trimming: four vertices with one bulge get
    // three zeros added.
    if (m_loops.back().isPolyline()) m_loops.back().bulges.resize(m_loops.back().vertices.size(), 0.0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                       AcGeDoubleArray& bulges) const {
    if (loopIndex < 0 || loopIndex >= numLoops()) return Acad::eInvalidIndex;
    const HatchLoop& loop = m_loops[static_cast<size_t>(loopIndex)];
    loopType = loop.type;
    vertices.removeAll();
    bulges.removeAll();
    if (loop.isPolyline()) {
        for (size_t i = 0; i < loop.vertices.size(); ++i) {
            vertices.append(loop.vertices[i]);
            bulges.append(i < loop.bulges.size() ? loop.bulges[i] : 0.0);
        }
        return Acad::eOk;
    }
    // Tested before any output is appended. Only lines and arcs fit the vertex and bulge form
    // exactly; segmentsOf would turn other edge types into chords.
    for (const HatchEdge& e : loop.edges)
        if (e.type != kLine && e.type != kCirArc) return Acad::eNotApplicable;
    for (const Segment& s : segmentsOf(loop)) {
        // Only the start of each segment is returned, since its end is taken to be the start of
        // the next, and the last one leads back to the first.
        vertices.append(s.a);
        bulges.append(s.bulge);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int loopIndex) {
    if (loopIndex < 0 || loopIndex >= numLoops()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    // Later loops move down by one, so an index held from before the call may now name a different
    // loop.
    m_loops.erase(m_loops.begin() + loopIndex);
    return Acad::eOk;
}

// Nothing needs preparing: drawing and extents derive their segments from the stored loops on each
// call.
Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) { return Acad::eOk; }

// ---- geometry of the loops ----

std::vector<AcDbHatch::Segment> AcDbHatch::segmentsOf(const HatchLoop& loop) const {
    std::vector<Segment> out;
    if (loop.isPolyline()) {
        const size_t n = loop.vertices.size();
        for (size_t i = 0; i < n; ++i) {
            // Hatch loops always close.
            const AcGePoint2d& a = loop.vertices[i];
            const AcGePoint2d& b = loop.vertices[(i + 1) % n];
            if (!a.isEqualTo(b)) out.push_back({a, b, i < loop.bulges.size() ? loop.bulges[i] : 0.0});
        }
        return out;
    }
    auto chords = [&](const std::vector<AcGePoint2d>& pts) {
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            if (!pts[i].isEqualTo(pts[i + 1])) out.push_back({pts[i], pts[i + 1], 0.0});
    };
    for (const HatchEdge& e : loop.edges) {
        switch (e.type) {
            case kLine:
                if (!e.a.isEqualTo(e.b)) out.push_back({e.a, e.b, 0.0});
                break;
            case kCirArc: {
                // Pieces of at most a half turn, as bulged segments.
                const auto sw = sweepOf(e.startAngle, e.endAngle, e.ccw);
                if (!sw || !(e.radius > 0.0)) break;
                const Sweep s = *sw;
                // The split is needed because a bulge grows without bound as a sweep nears a full
                // turn. A sweep of 270 degrees gives two pieces of 135 with bulge tan(33.75
                // degrees), about 0.668. The small subtraction keeps a half turn with rounding
                // noise in one piece.
                const int pieces = static_cast<int>(std::ceil(std::abs(s.sweep) / std::numbers::pi - 1e-9));
                // A tiny sweep can yield zero pieces; max avoids dividing by zero, and the loop
                // below then adds nothing.
                const double step = s.sweep / std::max(pieces, 1);
                auto at = [&](double t) { return e.a + AcGeVector2d(std::cos(t), std::sin(t)) * e.radius; };
                for (int k = 0; k < pieces; ++k)
                    out.push_back({at(s.start + step * k), at(s.start + step * (k + 1)), std::tan(step / 4.0)});
                break;
            }
            case kEllArc: {
                const EllipseEdge el = parseEllipse(e.groups);
                const auto sw = sweepOf(el.start, el.end, el.ccw);
                if (!sw) break;
                const Sweep s = *sw;
                // The minor axis is the major axis turned a quarter left and scaled by the ratio:
                // (4, 0) with ratio 0.5 gives (0, 2).
                const AcGeVector2d minor = AcGeVector2d(-el.major.y, el.major.x) * el.ratio;
                std::vector<AcGePoint2d> pts;
                // Uses about one chord per 5 degrees but no fewer than 8, so a sweep of 30 degrees
                // still gets 8 chords and not 6.
                addChords(pts, std::max(8, static_cast<int>(std::abs(s.sweep) / kDeg / 5.0)), [&](double t) {
                    const double a = s.start + s.sweep * t;
                    return el.center + el.major * std::cos(a) + minor * std::sin(a);
                });
                chords(pts);
                break;
            }
            case kSpline: {
                const SplineEdge sp = parseSpline(e.groups);
                const int n = static_cast<int>(sp.ctl.size());
                // A spline of n control points needs n + degree + 1 knots, so four points of
                // degree 3 need eight. The check also keeps the two knot lookups below inside the
                // vector.
                if (n < 2 || static_cast<int>(sp.knots.size()) < n + sp.degree + 1) break;
                // The curve is defined from knot[degree] to knot[n] only; for four points of
                // degree 3 these are knots 3 and 4.
                const double u0 = sp.knots[static_cast<size_t>(sp.degree)], u1 = sp.knots[static_cast<size_t>(n)];
                std::vector<AcGePoint2d> pts;
                addChords(pts, std::max(16, 8 * n), [&](double t) {
                    return zk::db::evalBSpline(sp.ctl, sp.weights, sp.knots, sp.degree, u0 + (u1 - u0) * t).convert2d();
                });
                chords(pts);
                break;
            }
            default: break;
        }
    }
    return out;
}

// Flattens a loop into a ring of points whose closing point is not repeated, so users must wrap
// from the last point to the first themselves.
std::vector<AcGePoint2d> AcDbHatch::outlineOf(const HatchLoop& loop, double chordTol) const {
    std::vector<AcGePoint2d> pts;
    const auto segs = segmentsOf(loop);
    if (segs.empty()) return pts;
    AcGePoint2dArray run;
    run.append(segs.front().a);
    for (const Segment& s : segs) {
        // If a segment does not begin where the previous one ended, its start is added, which
        // bridges the gap with a straight side.
        if (!run.last().isEqualTo(s.a)) run.append(s.a);
        double tol = chordTol;
        if (!(tol > 0.0) && s.bulge != 0.0) {
            const double chord = s.a.distanceTo(s.b);
            // Without a positive tolerance from the caller, curves use a thousandth of their
            // radius, which is chord * (1 + b * b) / (4 * |b|). A chord of 2 with bulge 1 has
            // radius 1, hence 0.001.
            tol = 1e-3 * chord * (1.0 + s.bulge * s.bulge) / (4.0 * std::abs(s.bulge));
        }
        // A straight segment may still have no positive tolerance here, so 1.0 stands in.
        zk::ge::tessellateSegment(s.a, s.b, s.bulge, tol > 0.0 ? tol : 1.0, run);
    }
    pts.assign(run.begin(), run.end());
    if (pts.size() > 1 && pts.front().isEqualTo(pts.back())) pts.pop_back();
    return pts;
}

AcGePoint3d AcDbHatch::toWorld(const AcGePoint2d& p) const {
    return zk::db::ocsToWcs(m_normal, AcGePoint3d(p.x, p.y, m_elevation));
}

// ---- drawing ----

Adesk::Boolean AcDbHatch::subWorldDraw(AcGiWorldDraw* mode) {
    // One tolerance, taken at the origin of the hatch plane, serves all loops.
    const double dev = mode->deviation(0, toWorld(AcGePoint2d(0.0, 0.0)));
    std::vector<std::vector<AcGePoint2d>> outlines;
    for (const HatchLoop& loop : m_loops) {
        auto pts = outlineOf(loop, dev);
        if (pts.size() >= 2) outlines.push_back(std::move(pts));
    }
    if (outlines.empty()) return Adesk::kTrue;
    auto world = [&](const std::vector<AcGePoint2d>& pts, bool close) {
        std::vector<AcGePoint3d> out;
        out.reserve(pts.size() + 1);
        for (const auto& p : pts) out.push_back(toWorld(p));
        // Needs a non-empty list; outlines with fewer than two points were dropped above.
        if (close) out.push_back(out.front());
        return out;
    };
    if (!m_solid) {
        for (const auto& o : outlines) {
            const auto pts = world(o, true);
            mode->geometry().polyline(static_cast<Adesk::UInt32>(pts.size()), pts.data());
        }
        return Adesk::kTrue;
    }
    // Nesting depth of each loop decides whether it fills or cuts a hole; with outer loops
    // counter-clockwise and holes clockwise, one polygon joined by bridges there and back
    // fills the same under the even-odd and the non-zero rule.
    std::vector<int> depth(outlines.size(), 0);
    for (size_t i = 0; i < outlines.size(); ++i) {
        for (size_t j = 0; j < outlines.size(); ++j) {
            if (i == j) continue;
            // The first point of outline i that is not on the edge of outline j decides whether i
            // lies inside it. This relies on loops not crossing each other. If all points lie on
            // the edge, the depth stays as it was.
            for (const auto& p : outlines[i]) {
                const auto where = zk::ge::classifyPoint(p, std::span<const AcGePoint2d>(outlines[j]));
                if (where == zk::ge::PointInPolygon::OnBoundary) continue;
                depth[i] += where == zk::ge::PointInPolygon::Inside;
                break;
            }
        }
    }
    // Take three nested squares with depths 0, 1 and 2. kIgnore fills the outer one whole, kOuter
    // fills only the ring between the first two, and the remaining style also fills the innermost.
    const int maxDepth = hatchStyle() == kIgnore ? 0 : hatchStyle() == kOuter ? 1 : 1 << 30;
    std::vector<AcGePoint2d> joined;
    for (size_t i = 0; i < outlines.size(); ++i) {
        if (depth[i] > maxDepth) continue;
        std::vector<AcGePoint2d> o = outlines[i];
        double area2 = 0.0;
        for (size_t k = 0; k < o.size(); ++k) {
            const auto& a = o[k];
            const auto& b = o[(k + 1) % o.size()];
            // Sums to twice the signed area, positive when the points run counter-clockwise.
            area2 += a.x * b.y - b.x * a.y;
        }
        if ((area2 > 0.0) != (depth[i] % 2 == 0)) std::reverse(o.begin(), o.end());
        // Copied, not referenced, because the inserts below can reallocate joined.
        const AcGePoint2d anchor = joined.empty() ? o.front() : joined.front();
        joined.insert(joined.end(), o.begin(), o.end());
        joined.push_back(o.front());
        // Returns to the first point after each outline but the first, so a bridge is walked once
        // each way and encloses nothing. Triangles A and B become A0 A1 A2 A0 B0 B1 B2 B0 A0.
        if (joined.size() > o.size() + 1) joined.push_back(anchor);
    }
    const auto pts = world(joined, false);
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    const AcGiFillType before = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    mode->geometry().polygon(static_cast<Adesk::UInt32>(pts.size()), pts.data());
    // Puts back the caller's fill type, so the forced fill does not carry over to whatever is
    // drawn next.
    traits.setFillType(before);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbHatch::subGetGeomExtents(AcDbExtents& extents) const {
    zk::ge::Extents2d box;
    for (const HatchLoop& loop : m_loops) {
        for (const Segment& s : segmentsOf(loop)) {
            // Measured per segment and not from end points alone, because an arc can reach beyond
            // both of its ends.
            const zk::ge::Extents2d e = zk::ge::segmentExtents(s.a, s.b, s.bulge);
            box.addPoint(e.min);
            box.addPoint(e.max);
        }
    }
    if (box.isEmpty()) return Acad::eInvalidExtents;
    AcDbExtents ext;
    // All four corners are lifted because the plane may be tilted, and two opposite ones would not
    // bound the rest. The result can be looser than the shape itself.
    for (double x : {box.min.x, box.max.x})
        for (double y : {box.min.y, box.max.y}) ext.addPoint(toWorld(AcGePoint2d(x, y)));
    extents = ext;
    return Acad::eOk;
}

// ---- transformation ----

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& xform) {
    const auto map = zk::db::planeMap(xform, m_normal);
    if (!map) return Acad::eInvalidInput;
    // The whole hatch is examined before anything is written, so a refusal never leaves it half
    // transformed. Uneven scaling would break bulges and arcs, whereas straight lines and splines
    // follow their mapped points.
    if (!map->similar) {
        for (const HatchLoop& loop : m_loops) {
            for (double b : loop.bulges)
                if (b != 0.0) return Acad::eCannotScaleNonUniformly;
            for (const HatchEdge& e : loop.edges)
                if (e.type == kCirArc || e.type == kEllArc) return Acad::eCannotScaleNonUniformly;
        }
    }
    assertWriteEnabled();
    const AcGeMatrix3d& m = map->ocsToNewOcs;
    const double z = m_elevation;
    auto point = [&](const AcGePoint2d& p) { return (m * AcGePoint3d(p.x, p.y, z)).convert2d(); };
    // A vector takes no translation from the matrix, so directions turn and scale but do not
    // shift.
    auto vector = [&](double x, double y) { return (m * AcGeVector3d(x, y, 0.0)).convert2d(); };
    // Kept edge data: coordinate pairs of the point codes move, those of the vector codes turn.
    auto mapPairs = [&](std::vector<KeptGroup>& g, std::initializer_list<int> points, std::initializer_list<int> vectors) {
        auto has = [](std::initializer_list<int> codes, int c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); };
        for (size_t i = 0; i + 1 < g.size(); ++i) {
            const int c = g[i].code;
            const bool isPoint = has(points, c);
            // A coordinate pair must be two neighbouring groups, such as 10 then 20; anything else
            // keeps its text untouched. Moving by (5, 0) turns the texts 1 and 2 into 6 and 2.
            if ((!isPoint && !has(vectors, c)) || g[i + 1].code != c + 10) continue;
            const double x = number(g[i].text), y = number(g[i + 1].text);
            const AcGePoint2d q = isPoint ? point(AcGePoint2d(x, y)) : vector(x, y).asPoint();
            setNumber(g[i].text, q.x);
            setNumber(g[i + 1].text, q.y);
            ++i;
        }
    };
    auto normalizeDeg = [](double d) {
        d = std::fmod(d, 360.0);
        return d < 0.0 ? d + 360.0 : d;
    };
    for (HatchLoop& loop : m_loops) {
        for (auto& v : loop.vertices) v = point(v);
        // A reflection reverses the turning sense, which for a bulge is its sign.
        if (map->mirrored)
            for (double& b : loop.bulges) b = -b;
        for (HatchEdge& e : loop.edges) {
            switch (e.type) {
                case kLine:
                    e.a = point(e.a);
                    e.b = point(e.b);
                    break;
                case kCirArc: {
                    const auto sw = sweepOf(e.startAngle, e.endAngle, e.ccw);
                    if (!sw) break;
                    const Sweep s = *sw;
                    // The true start point is taken before the edge changes. Mapping it and
                    // measuring from the new centre then gives the new radius and start angle in
                    // one step, with rotation, scale and reflection included.
                    const AcGePoint2d start = e.a + AcGeVector2d(std::cos(s.start), std::sin(s.start)) * e.radius;
                    const double sweepDeg = ccwSweep(e.startAngle, e.endAngle);
                    e.a = point(e.a);
                    const AcGeVector2d r = point(start) - e.a;
                    e.radius = r.length();
                    // On booleans != acts as exclusive or: the sense flips exactly when the map
                    // mirrors.
                    e.ccw = e.ccw != map->mirrored;
                    const double trueStart = std::atan2(r.y, r.x) / kDeg;
                    // Clockwise edges store negated angles, so the sign goes back on here. A
                    // counter-clockwise arc from 0 to 90 mirrored in the x axis stays 0 to 90, but
                    // clockwise, and so runs down to -90.
                    e.startAngle = normalizeDeg(e.ccw ? trueStart : -trueStart);
                    e.endAngle = e.startAngle + sweepDeg;
                    // A start of 300 with a sweep of 90 ends at 30. A full circle is left out so
                    // that its end stays 360 above its start and does not fold onto it.
                    if (sweepDeg < 360.0) e.endAngle = normalizeDeg(e.endAngle);
                    break;
                }
                case kEllArc:
                    // The centre moves and the major axis turns; a reflection reverses the sense.
                    mapPairs(e.groups, {10}, {11});
                    if (map->mirrored)
                        for (auto& g : e.groups)
                            if (g.code == 73) setNumber(g.text, number(g.text) != 0.0 ? 0.0 : 1.0);
                    break;
                // Knots and weights need no change, because mapping the control points maps the
                // curve.
                case kSpline: mapPairs(e.groups, {10, 11}, {12, 13}); break;
                default: break;
            }
        }
    }
    for (auto& s : m_seeds) s = point(s);
    const AcGeVector2d xAxis = vector(1.0, 0.0);
    // The pattern turns with the plane's x axis, in radians: if that axis maps to (0, 1), pi / 2
    // is added.
    m_patternAngle += std::atan2(xAxis.y, xAxis.x);
    m_patternScale *= map->scale;
    m_elevation = (m * AcGePoint3d(0.0, 0.0, z)).z;
    m_normal = map->newNormal;
    return Acad::eOk;
}

// ---- binary filing ----

namespace zk::db {

// Each list is preceded by its count and the fields carry no tags, so readLoops must consume
// exactly this order and these widths; a field added on one side alone shifts all that follows.
void writeLoops(AcDbDwgFiler* f, const std::vector<HatchLoop>& loops) {
    f->writeUInt32(static_cast<Adesk::UInt32>(loops.size()));
    for (const HatchLoop& loop : loops) {
        f->writeInt32(loop.type);
        f->writeBool(loop.hasBulges);
        f->writeBool(loop.closed);
        f->writeUInt32(static_cast<Adesk::UInt32>(loop.vertices.size()));
        for (size_t i = 0; i < loop.vertices.size(); ++i) {
            f->writePoint2d(loop.vertices[i]);
            // Missing bulges are written as zero, because the reader expects one double after each
            // point.
            f->writeDouble(i < loop.bulges.size() ? loop.bulges[i] : 0.0);
        }
        f->writeUInt32(static_cast<Adesk::UInt32>(loop.edges.size()));
        for (const HatchEdge& e : loop.edges) {
            f->writeUInt8(e.type);
            f->writePoint2d(e.a);
            f->writePoint2d(e.b);
            f->writeDouble(e.radius);
            f->writeDouble(e.startAngle);
            f->writeDouble(e.endAngle);
            f->writeBool(e.ccw);
            writeKeptGroups(f, e.groups);
        }
        f->writeUInt32(static_cast<Adesk::UInt32>(loop.sources.size()));
        for (const auto& id : loop.sources) f->writeSoftPointerId(id);
    }
}

void readLoops(AcDbDwgFiler* f, std::vector<HatchLoop>& loops) {
    Adesk::UInt32 nLoops = 0;
    f->readUInt32(&nLoops);
    loops.clear();
    // Checking the filer status on each pass stops a damaged count from running on after the data
    // ends. Loops read before a failure, and the one in progress, stay in the list, so callers
    // must look at the status.
    for (Adesk::UInt32 l = 0; l < nLoops && f->filerStatus() == Acad::eOk; ++l) {
        HatchLoop loop;
        f->readInt32(&loop.type);
        f->readBool(&loop.hasBulges);
        f->readBool(&loop.closed);
        Adesk::UInt32 n = 0;
        f->readUInt32(&n);
        for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
            AcGePoint2d p;
            double b = 0.0;
            f->readPoint2d(&p);
            f->readDouble(&b);
            loop.vertices.push_back(p);
            loop.bulges.push_back(b);
        }
        // n is reused for the next count; if this read fails it may hold an old value, but the
        // status test keeps the loop from starting.
        f->readUInt32(&n);
        for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
            HatchEdge e;
            f->readUInt8(&e.type);
            f->readPoint2d(&e.a);
            f->readPoint2d(&e.b);
            f->readDouble(&e.radius);
            f->readDouble(&e.startAngle);
            f->readDouble(&e.endAngle);
            f->readBool(&e.ccw);
            readKeptGroups(f, e.groups);
            loop.edges.push_back(std::move(e));
        }
        f->readUInt32(&n);
        for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
            AcDbObjectId id;
            f->readSoftPointerId(&id);
            loop.sources.push_back(id);
        }
        loops.push_back(std::move(loop));
    }
}

}  // namespace zk::db
