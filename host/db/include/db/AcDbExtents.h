// Axis-aligned bounding box in world coordinates.
#pragma once
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"

// Grows a box around points and other boxes. The m_valid flag tells an empty box from one that is
// a single point, so check isValid before using the corners.
class AcDbExtents {
public:
    AcDbExtents() = default;
    AcDbExtents(const AcGePoint3d& mn, const AcGePoint3d& mx) : m_min(mn), m_max(mx), m_valid(true) {}

    const AcGePoint3d& minPoint() const { return m_min; }
    const AcGePoint3d& maxPoint() const { return m_max; }
    bool isValid() const { return m_valid; }
    // Stores the corners unsorted, so mn must not exceed mx on any axis.
    void set(const AcGePoint3d& mn, const AcGePoint3d& mx) { m_min = mn; m_max = mx; m_valid = true; }
    void addPoint(const AcGePoint3d& p);
    void addExt(const AcDbExtents& other);
    void expandBy(const AcGeVector3d& v);
    void transformBy(const AcGeMatrix3d& m);
    bool contains(const AcDbExtents& other) const;
    bool intersects(const AcDbExtents& other) const;

private:
    AcGePoint3d m_min, m_max;
    bool m_valid = false;
};
