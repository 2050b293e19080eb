/*
 * Keeps an axis-aligned box that starts out empty and grows as points are added. The corners mean
 * something only while m_valid is set, so an empty box adds nothing to another, and it neither
 * contains nor intersects anything.
 */
#include "db/AcDbExtents.h"
#include <algorithm>

void AcDbExtents::addPoint(const AcGePoint3d& p) {
    if (!m_valid) {
        // The first point becomes both corners, because the old corner values must not take part
        // in the minimum and maximum.
        m_min = m_max = p;
        m_valid = true;
        return;
    }
    m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
    m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& o) {
    if (!o.m_valid) return;
    addPoint(o.m_min);
    addPoint(o.m_max);
}

void AcDbExtents::expandBy(const AcGeVector3d& v) {
    if (!m_valid) return;
    addPoint(m_min + v);
    addPoint(m_max + v);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& m) {
    if (!m_valid) return;
    AcDbExtents out;
    // The bits of i pick the corner: 5 is max x, min y, max z. All eight are needed, since a
    // rotation can make any of them the new extreme.
    for (int i = 0; i < 8; ++i) {
        AcGePoint3d p((i & 1) ? m_max.x : m_min.x, (i & 2) ? m_max.y : m_min.y, (i & 4) ? m_max.z : m_min.z);
        out.addPoint(p.transformBy(m));
    }
    *this = out;
}

bool AcDbExtents::contains(const AcDbExtents& o) const {
    return m_valid && o.m_valid && o.m_min.x >= m_min.x && o.m_min.y >= m_min.y && o.m_min.z >= m_min.z &&
           o.m_max.x <= m_max.x && o.m_max.y <= m_max.y && o.m_max.z <= m_max.z;
}

bool AcDbExtents::intersects(const AcDbExtents& o) const {
    return m_valid && o.m_valid && o.m_min.x <= m_max.x && o.m_max.x >= m_min.x && o.m_min.y <= m_max.y &&
           o.m_max.y >= m_min.y && o.m_min.z <= m_max.z && o.m_max.z >= m_min.z;
}
