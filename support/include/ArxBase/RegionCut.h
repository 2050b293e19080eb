// The parts of curves that lie inside an outline: the inside spans of a curve cut at its
// crossings, and a polyline cut into the pieces that lie inside, arcs cut on the arc and
// widths taken at the cuts.
#pragma once
#include <functional>
#include <utility>
#include <vector>
#include "ArxBase/PolylineShape.h"

namespace zk::support {

// Fractions [from, to] of a curve (0 its start, 1 its end).
using Span = std::pair<double, double>;

// The spans of the curve inside the outline (or on it), cut at the crossings given as
// fractions in any order; neighbouring inside spans join and the curve's ends stay exact.
std::vector<Span> insideSpans(std::vector<double> cuts, double curveLength,
                              const std::function<AcGePoint2d(double)>& pointAt, const Outline& outline);

// Fraction of the arc at the direction of p, snapped to the nearer end when p lies off it.
double fractionOnArc(const zk::ge::Arc2& arc, const AcGePoint2d& p);

// Start and end widths of a polyline's vertices, in the order of PolylineShape::points;
// empty lists for a polyline without widths.
struct VertexWidths {
    std::vector<double> start, end;
};

// A piece of a polyline: its vertices (WCS) and, per vertex, the bulge (seen from +Z) and the
// widths of the segment that starts there; the last vertex's are 0 unless the piece is closed.
struct PolylinePiece {
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges, startWidths, endWidths;
    bool closed = false;
};

// The pieces of the polyline inside the outline, in order along it. A cut on an arc segment
// lies on the arc and each part keeps its share of the arc; widths change linearly along a
// segment, so a cut takes the width there; z changes linearly along a straight segment (a 3D
// polyline's). A closed polyline's piece through its first vertex is one piece, and a closed
// polyline wholly inside gives itself, closed.
std::vector<PolylinePiece> piecesInside(const PolylineShape& shape, const VertexWidths& widths,
                                        const Outline& outline);

}  // namespace zk::support
