// Fields many entity tables share: thickness and normal, as files write them.
#pragma once
#include "db/FieldTable.h"
#include "db/entities/CurveGeometry.h"

namespace zk::db {

// Mends a normal read from a file as sanitizedNormal does.
inline bool mendNormal(AcGeVector3d& normal) {
    normal = sanitizedNormal(normal);
    return true;
}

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
