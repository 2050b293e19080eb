/*
 * Cuts a polyline down to the parts that lie inside an outline. Each segment is crossed with the
 * outline, the crossings become fractions from 0 to 1 along it, and the stretches whose midpoint
 * is inside are kept as spans. piecesInside walks the segments in order and strings adjoining
 * spans together into pieces, carrying bulges, widths and heights along. For a closed polyline,
 * the pieces that meet at the first vertex are joined last. The steps rely on exact 0.0 and 1.0 as
 * the ends of a segment.
 */
#include "ArxBase/RegionCut.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include "ge/Bulge.h"

namespace zk::support {

std::vector<Span> insideSpans(std::vector<double> cuts, double curveLength,
                              const std::function<AcGePoint2d(double)>& pointAt, const Outline& outline) {
    // The ends are cuts too, so a segment that crosses nothing is still tested as one stretch.
    cuts.push_back(0.0);
    cuts.push_back(1.0);
    for (double& t : cuts) t = std::clamp(t, 0.0, 1.0);
    std::sort(cuts.begin(), cuts.end());
    // Cuts closer than the tolerance are one; the curve's ends stay exact.
    const double minSpan = curveLength > 0.0 ? outline.tolerance() / curveLength : 0.0;
    std::vector<double> at;
    for (double t : cuts) {
        if (at.empty() || t - at.back() > minSpan) at.push_back(t);
        else if (t == 1.0) at.back() = 1.0;
    }
    std::vector<Span> spans;
    bool lastInside = false;
    for (size_t i = 0; i + 1 < at.size(); ++i) {
        // Between two neighbouring cuts the curve does not cross the outline, so its midpoint
        // speaks for the whole stretch.
        const bool inside = outline.contains(pointAt((at[i] + at[i + 1]) / 2.0));
        // A cut where the curve merely touches the outline does not split it: with cuts 0, 0.25,
        // 0.5, 1 and the first two stretches inside, one span from 0 to 0.5 results.
        if (inside && lastInside) spans.back().second = at[i + 1];
        else if (inside) spans.emplace_back(at[i], at[i + 1]);
        lastInside = inside;
    }
    return spans;
}

double fractionOnArc(const zk::ge::Arc2& arc, const AcGePoint2d& p) {
    const double f = arc.fractionOfAngle(std::atan2(p.y - arc.center().y, p.x - arc.center().x));
    if (f <= 1.0) return f;
    return p.distanceTo(arc.startPoint()) <= p.distanceTo(arc.endPoint()) ? 0.0 : 1.0;
}

namespace {

// One segment of the polyline being cut, with its widths.
struct Segment {
    AcGePoint3d a, e;
    AcGePoint2d a2, e2;
    double bulge = 0.0;
    std::optional<zk::ge::Arc2> arc;
    double startWidth = 0.0, endWidth = 0.0;

    AcGePoint3d pointAt(double t) const {
        // The ends return the stored vertices unchanged, so adjoining parts meet exactly.
        if (t <= 0.0) return a;
        if (t >= 1.0) return e;
        const AcGePoint2d p = zk::ge::segmentPointAt(a2, e2, bulge, t);
        return {p.x, p.y, a.z + (e.z - a.z) * t};
    }
    double widthAt(double t) const { return startWidth + (endWidth - startWidth) * t; }
    // The bulge of the part from t0 to t1: its share of the included angle.
    double partBulge(const Span& span) const {
        if (!arc) return 0.0;
        if (span.first == 0.0 && span.second == 1.0) return bulge;
        // A bulge is the tangent of a quarter of the included angle. A semicircle has bulge 1 and
        // angle pi, so half of it gets tan(pi / 8), about 0.414.
        return std::tan(zk::ge::bulgeIncludedAngle(bulge) * (span.second - span.first) / 4.0);
    }
};

// A missing width counts as 0, so the width lists may be shorter than the vertex list.
double entry(const std::vector<double>& list, size_t i) { return i < list.size() ? list[i] : 0.0; }

std::vector<Span> segmentSpans(const Segment& seg, const Outline& outline) {
    AcGePoint2dArray found;
    std::vector<double> cuts;
    if (seg.arc) {
        outline.crossings(*seg.arc, found);
        for (int i = 0; i < found.length(); ++i) cuts.push_back(fractionOnArc(*seg.arc, found[i]));
    } else {
        outline.crossings(seg.a2, seg.e2, found);
        for (int i = 0; i < found.length(); ++i) cuts.push_back(zk::ge::segmentParamOf(seg.a2, seg.e2, 0.0, found[i]));
    }
    auto at = [&seg](double t) { return zk::ge::segmentPointAt(seg.a2, seg.e2, seg.bulge, t); };
    return insideSpans(std::move(cuts), zk::ge::segmentLength(seg.a2, seg.e2, seg.bulge), at, outline);
}

// A piece being built, with whether it starts at the polyline's start and ends at its end.
struct OpenPiece {
    PolylinePiece piece;
    bool fromStart = false, toEnd = false;
};

// Joins the piece that ends at a closed polyline's last vertex to the one that starts at its
// first: they are one part of it.
void joinAtFirstVertex(std::vector<OpenPiece>& pieces) {
    if (pieces.size() == 1 && pieces[0].fromStart && pieces[0].toEnd) {
        PolylinePiece& whole = pieces[0].piece;
        // The last point repeats the first; a closed piece must hold it once, so the 5 points of a
        // square become 4.
        whole.points.pop_back();
        whole.bulges.pop_back();
        whole.startWidths.pop_back();
        whole.endWidths.pop_back();
        whole.closed = true;
        return;
    }
    if (pieces.size() < 2 || !pieces.front().fromStart || !pieces.back().toEnd) return;
    PolylinePiece joined = std::move(pieces.back().piece);
    const PolylinePiece& first = pieces.front().piece;
    // The shared vertex is the last point of one piece and the first of the other. The copy
    // dropped is the one with placeholder zeros; the other holds the bulge and widths of the
    // segment that leaves it.
    joined.points.pop_back();
    joined.bulges.pop_back();
    joined.startWidths.pop_back();
    joined.endWidths.pop_back();
    joined.points.insert(joined.points.end(), first.points.begin(), first.points.end());
    joined.bulges.insert(joined.bulges.end(), first.bulges.begin(), first.bulges.end());
    joined.startWidths.insert(joined.startWidths.end(), first.startWidths.begin(), first.startWidths.end());
    joined.endWidths.insert(joined.endWidths.end(), first.endWidths.begin(), first.endWidths.end());
    pieces.front().piece = std::move(joined);
    pieces.pop_back();
}

}  // namespace

std::vector<PolylinePiece> piecesInside(const PolylineShape& shape, const VertexWidths& widths,
                                        const Outline& outline) {
    std::vector<OpenPiece> pieces;
    OpenPiece current;
    auto finish = [&]() {
        if (current.piece.points.size() >= 2) pieces.push_back(std::move(current));
        current = OpenPiece{};
    };
    const int segments = shape.segmentCount();
    for (int s = 0; s < segments; ++s) {
        Segment seg;
        seg.a = shape.points[s];
        seg.e = shape.points[shape.segmentEnd(s)];
        seg.a2 = toPlan(seg.a);
        seg.e2 = toPlan(seg.e);
        seg.bulge = shape.bulges[s];
        seg.arc = zk::ge::bulgeArc(seg.a2, seg.e2, seg.bulge);
        seg.startWidth = entry(widths.start, s);
        seg.endWidth = entry(widths.end, s);
        const std::vector<Span> spans = segmentSpans(seg, outline);
        for (const Span& span : spans) {
            // A part that goes on from the end of the previous segment continues its piece.
            if (current.piece.points.empty() || span.first != 0.0) {
                finish();
                current.fromStart = s == 0 && span.first == 0.0;
                current.piece.points.push_back(seg.pointAt(span.first));
                // The four lists stay equally long. A point's bulge and widths belong to the
                // segment that leaves it, so they are zeros until a span fills them in.
                current.piece.bulges.push_back(0.0);
                current.piece.startWidths.push_back(0.0);
                current.piece.endWidths.push_back(0.0);
            }
            PolylinePiece& q = current.piece;
            q.bulges.back() = seg.partBulge(span);
            q.startWidths.back() = seg.widthAt(span.first);
            q.endWidths.back() = seg.widthAt(span.second);
            q.points.push_back(seg.pointAt(span.second));
            q.bulges.push_back(0.0);
            q.startWidths.push_back(0.0);
            q.endWidths.push_back(0.0);
            current.toEnd = s == segments - 1 && span.second == 1.0;
        }
        // Without a span reaching the segment's end, the next segment cannot continue this piece.
        if (spans.empty() || spans.back().second != 1.0) finish();
    }
    finish();
    if (shape.closed) joinAtFirstVertex(pieces);
    std::vector<PolylinePiece> out;
    out.reserve(pieces.size());
    for (OpenPiece& p : pieces) out.push_back(std::move(p.piece));
    return out;
}

}  // namespace zk::support
