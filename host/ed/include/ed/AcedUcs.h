// The current UCS and conversions between coordinate systems.
#pragma once
#include "base/AcadStatus.h"
#include "db/AdsCodes.h"
#include "ge/AcGeMatrix3d.h"

// The current UCS as a UCS-to-WCS matrix.
Acad::ErrorStatus acedGetCurrentUCS(AcGeMatrix3d& mat);
// eInvalidInput unless the matrix is a rotation with translation (orthonormal axes).
Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& mat);

// vec true converts a displacement (no translation). Returns 1.
int acdbUcs2Wcs(ads_point p, ads_point q, int vec);
int acdbWcs2Ucs(ads_point p, ads_point q, int vec);
// from and to: RTSHORT 0 WCS, 1 UCS, 2 DCS (the current view); RT3DPOINT an extrusion
// direction (its object coordinate system); RTENAME an entity (WCS for entities without a
// plane of their own). disp true converts a displacement. RTERROR for other codes.
int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);

namespace zk::ed {
AcGePoint3d ucsToWcs(const AcGePoint3d& p);
AcGePoint3d wcsToUcs(const AcGePoint3d& p);
}  // namespace zk::ed
