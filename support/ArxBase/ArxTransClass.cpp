/*
 * Converts points between the current UCS and the WCS and measures how far the UCS X axis is
 * turned in the WCS plan.
 */
#include "ArxBase/ArxTransClass.h"
#include <cmath>
#include "ed/AcedUcs.h"
#include "ge/Arc2.h"

ZK_SUPPORT_CLASS_DEFINE(ArxTransClass)
ZK_SUPPORT_CLASS_DEFINE(ArxUCS)

AcGePoint3d ArxTransClass::Arx_UcsToWcsPoint(const AcGePoint3d& ucsPoint) { return zk::ed::ucsToWcs(ucsPoint); }

AcGePoint3d ArxTransClass::Arx_WcsToUcsPoint(const AcGePoint3d& wcsPoint) { return zk::ed::wcsToUcs(wcsPoint); }

void ArxTransClass::Arx_UcsToWcsPoint(const ads_point in, ads_point out) {
    // The input is read completely before out is written, so both may be the same array.
    AcGePoint3d p = zk::ed::ucsToWcs(AcGePoint3d(in[0], in[1], in[2]));
    out[0] = p.x, out[1] = p.y, out[2] = p.z;
}

void ArxTransClass::Arx_WcsToUcsPoint(const ads_point in, ads_point out) {
    AcGePoint3d p = zk::ed::wcsToUcs(AcGePoint3d(in[0], in[1], in[2]));
    out[0] = p.x, out[1] = p.y, out[2] = p.z;
}

int ArxUCS::Arx_getcCoordinateXangle(double& angle) {
    AcGeMatrix3d ucs;
    if (acedGetCurrentUCS(ucs) != Acad::eOk) return 0;
    AcGeVector3d x = AcGeVector3d::kXAxis;
    // The origin of the UCS does not affect a vector. With the UCS turned 90 degrees about Z, x
    // becomes (0, 1) and atan2 gives pi/2.
    x.transformBy(ucs);
    angle = zk::ge::normalizeAngle(std::atan2(x.y, x.x));
    return 1;
}
