/*
 * Implements a point entity with a position, a thickness, a unit normal and a rotation. Drawing
 * and extents both treat a non-zero thickness as a segment from the position along the normal, so
 * their end point formulas must stay in step. Transforms keep the normal at unit length and carry
 * its scale into the thickness. The table at the end lists the stored values for filing.
 */
#include "db/entities/AcDbPoint.h"
#include "db/entities/EntityFields.h"
#include "gi/AcGiWorldDraw.h"

ACRX_DEFINE_HOST_CLASS(AcDbPoint, AcDbEntity, L"POINT", ACRX_HOST_CTOR(AcDbPoint))

AcGePoint3d AcDbPoint::position() const { return m_position; }
Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& pos) {
    assertWriteEnabled();
    m_position = pos;
    return Acad::eOk;
}
double AcDbPoint::thickness() const { return m_thickness; }
Acad::ErrorStatus AcDbPoint::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}
AcGeVector3d AcDbPoint::normal() const { return m_normal; }
Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The far end of the segment is position plus normal times thickness, so a normal of any other
    // length would distort the drawn height.
    m_normal = normal.normal();
    return Acad::eOk;
}
double AcDbPoint::ecsRotation() const { return m_ecsRotation; }
Acad::ErrorStatus AcDbPoint::setEcsRotation(double rotation) {
    assertWriteEnabled();
    m_ecsRotation = rotation;
    return Acad::eOk;
}

Adesk::Boolean AcDbPoint::subWorldDraw(AcGiWorldDraw* mode) {
    // Without thickness both vertices coincide, giving a zero-length polyline. With position
    // (1,2,0), normal (0,0,1) and thickness 3, the second vertex becomes (1,2,3).
    AcGePoint3d pts[2] = {m_position, m_position};
    if (m_thickness != 0.0) pts[1] = m_position + m_normal * m_thickness;
    mode->geometry().polyline(2, pts);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbPoint::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents(m_position, m_position);
    if (m_thickness != 0.0) extents.addPoint(m_position + m_normal * m_thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    const AcGeVector3d n = xform * m_normal;
    m_position = xform * m_position;
    // If the matrix flattens the normal to zero, the old normal and thickness are kept and only
    // the position changes.
    if (!n.isZeroLength()) {
        m_thickness *= n.length();
        m_normal = n.normal();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    gripPoints.append(m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty()) return Acad::eOk;
    assertWriteEnabled();
    // The point has a single grip, so the index values do not matter: it moves once however many
    // are passed.
    m_position += offset;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray&) const {
    if (osnapMode == AcDb::kOsModeNode) snapPoints.append(m_position);
    return Acad::eOk;
}

namespace zk::db {
template <>
struct FieldsOf<AcDbPoint> {
    // The normal is left out when isWorldZ accepts it and the rotation when isZero does, so a
    // filed point may lack codes 210 and 50.
    static constexpr FieldTable table{
        subclass("AcDbPoint"), field(10, &AcDbPoint::m_position),
        thicknessField(&AcDbPoint::m_thickness),
        field(210, &AcDbPoint::m_normal).omitWhen(isWorldZ).mendWith(mendUnitNormal),
        field<Degrees>(50, &AcDbPoint::m_ecsRotation).omitWhen(isZero)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbPoint, AcDbEntity)

