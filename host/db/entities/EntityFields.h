// Fields and kinds many entity tables share: thickness, normal, angles in degrees.
#pragma once
#include "db/FieldTable.h"
#include "db/entities/CurveGeometry.h"
#include "db/entities/DxfUnits.h"
#include "db/entities/Ocs.h"

namespace zk::db {

// Mends a normal read from a file as sanitizedNormal does.
inline bool mendNormal(AcGeVector3d& normal) {
    normal = sanitizedNormal(normal);
    return true;
}

// Mends a normal read from a file to unit length, +Z when zero.
inline bool mendUnitNormal(AcGeVector3d& normal) {
    normal = unitNormal(normal);
    return true;
}

// An angle held in radians, filed in DXF in degrees.
struct Degrees : FieldKind<double> {
    static void dxfOut(AcDbDxfFiler* f, int code, double v) { f->writeDouble(code, radiansToDegrees(v)); }
    static double dxfIn(AcDbDxfFiler* f, const DxfItem& item) { return degreesToRadians(f->toDouble(item)); }
};

// Thickness 39, left out when zero.
template <class Owner>
constexpr auto thicknessField(double Owner::*member) {
    return field(39, member).omitWhen(isZero);
}

// Normal 210, left out when +Z, mended as read.
template <class Owner>
constexpr auto normalField(AcGeVector3d Owner::*member) {
    return field(210, member).omitWhen(isPlusZ).mendWith(mendNormal);
}

}  // namespace zk::db
