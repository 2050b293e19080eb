#include "db/entities/AcDbPoint.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/entities/DxfUnits.h"
#include "db/entities/Ocs.h"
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
    m_position += offset;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray&) const {
    if (osnapMode == AcDb::kOsModeNode) snapPoints.append(m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbEntity::dwgOutFields(f);
    f->writePoint3d(m_position);
    f->writeVector3d(m_normal);
    f->writeDouble(m_thickness);
    f->writeDouble(m_ecsRotation);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* f) {
    AcDbEntity::dwgInFields(f);
    f->readPoint3d(&m_position);
    f->readVector3d(&m_normal);
    f->readDouble(&m_thickness);
    f->readDouble(&m_ecsRotation);
    return f->filerStatus();
}

bool AcDbPoint::isOwnSubclassMarker(std::string_view marker) const {
    return marker == "AcDbPoint" || AcDbEntity::isOwnSubclassMarker(marker);
}

bool AcDbPoint::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 10: m_position = filer->toPoint(item); return true;
        case 39: m_thickness = filer->toDouble(item); return true;
        case 50: m_ecsRotation = zk::db::degreesToRadians(filer->toDouble(item)); return true;
        case 210: m_normal = zk::db::unitNormal(filer->toPoint(item).asVector()); return true;
        default: return AcDbEntity::dxfInGroup(filer, item);
    }
}

Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeSubclass("AcDbPoint");
    filer->writePoint3d(10, m_position);
    if (m_thickness != 0.0) filer->writeDouble(39, m_thickness);
    if (!zk::db::isWorldZ(m_normal)) filer->writeVector3d(210, m_normal);
    if (m_ecsRotation != 0.0) filer->writeDouble(50, zk::db::radiansToDegrees(m_ecsRotation));
    return filer->writeKept(this, "AcDbPoint");
}
