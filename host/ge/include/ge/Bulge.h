// Arc segments of polylines: start, end and bulge = tan(included angle / 4), positive
// counter-clockwise. A bulge of (nearly) zero, or coincident ends, is a straight segment.
#pragma once
#include <optional>

#include "ge/AcGeArrays.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector2d.h"
#include "ge/Arc2.h"

namespace zk::ge {

// Signed included angle of a bulge: 4 * atan(bulge).
double bulgeIncludedAngle(double bulge);
bool isStraightSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

// The arc of the segment, or nothing for a straight one.
std::optional<Arc2> bulgeArc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

double segmentLength(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
// Point at a fraction t of the segment's length (0 = start, 1 = end); t is clamped to [0, 1].
AcGePoint2d segmentPointAt(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double t);
// Point at distance dist from start along the segment, clamped to the segment.
AcGePoint2d segmentPointAtDistance(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double dist);
// Fraction t in [0, 1] of the segment's closest point to p.
double segmentParamOf(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, const AcGePoint2d& p);
AcGePoint2d segmentClosestPoint(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, const AcGePoint2d& p);
// Unit tangent in the direction of travel at fraction t.
AcGeVector2d segmentTangent(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double t);
Extents2d segmentExtents(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

// Bulge of the arc from start through mid to end; 0 when the three points are collinear.
double bulgeFromThreePoints(const AcGePoint2d& start, const AcGePoint2d& mid, const AcGePoint2d& end);
// Bulge of the arc about center from start to end, counter-clockwise or clockwise.
double bulgeFromCenter(const AcGePoint2d& center, const AcGePoint2d& start, const AcGePoint2d& end, bool counterClockwise);
// Bulge of the arc segment from start to end with the given signed included angle.
double bulgeFromIncludedAngle(double includedAngle);

// Appends the points after start up to and including end, so that no chord strays more than
// chordTol from the arc; a straight segment appends end only.
void tessellateSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double chordTol,
                       AcGePoint2dArray& out);

}  // namespace zk::ge
