// Points at growing distances along a polyline, found in one walk along its segments instead
// of a walk from its start for every point: equal spacing on a long polyline stays linear.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"
#include "ge/AcGePoint3d.h"

class PolylineWalk {
public:
    // Reads the polyline's drawn vertices. A polyline whose arcs do not lie in the plan (its
    // normal is not the z axis) cannot be walked here: valid() is then false.
    explicit PolylineWalk(AcDbObjectId polylineId);
    bool valid() const { return m_valid; }
    // The point at the distance from the start; distances must not decrease from call to call.
    // False past the end.
    bool pointAt(double distance, AcGePoint3d& point);

private:
    double segmentLength(int segment) const;

    AcGePoint3dArray m_points;
    AcGeDoubleArray m_bulges;
    bool m_valid = false;
    int m_segment = 0;           // the segment the last point lay on
    double m_segmentStart = 0.0;  // distance from the start to that segment's start
};
