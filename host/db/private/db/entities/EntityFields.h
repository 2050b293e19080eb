// Fields and kinds many entity tables share: thickness, normal, angles in degrees.
#pragma once
#include "db/FieldTable.h"
#include "db/entities/CurveGeometry.h"
#include "db/entities/DxfUnits.h"
#include "db/entities/Ocs.h"
#include "db/entities/SubentityList.h"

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

// The sub-entities an owner keeps (vertices, attributes, their end of sequence): copied with
// it, and joined to its drawing when the copy is in one. DXF writes them after the owner.
template <class Owner>
struct OwnedSubentities {
    SubentityList SubentityOwner::*list;

    void dwgOut(const Owner& o, AcDbDwgFiler* f) const { (o.*list).dwgOut(f); }
    void dwgIn(Owner& o, AcDbDwgFiler* f) const {
        SubentityList& subs = o.*list;
        subs.dwgIn(f);
        if (o.database() && subs.hasPending()) subs.joinDatabase(&o, true);
    }
    void dxfOut(const Owner&, AcDbDxfFiler*, const char*&) const {}
    bool dxfIn(Owner&, AcDbDxfFiler*, const DxfItem&, bool&) const { return false; }
    bool isMarker(std::string_view) const { return false; }
};

}  // namespace zk::db
