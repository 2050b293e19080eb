// Conversions between the current UCS and the WCS, and the angle of the UCS X axis.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AdsCodes.h"
#include "ge/AcGePoint3d.h"

class ArxTransClass {
    ZK_SUPPORT_CLASS_MEMBERS(ArxTransClass)

    static AcGePoint3d Arx_UcsToWcsPoint(const AcGePoint3d& ucsPoint);
    static AcGePoint3d Arx_WcsToUcsPoint(const AcGePoint3d& wcsPoint);
    // The same on point triples; in and out may be the same array.
    static void Arx_UcsToWcsPoint(const ads_point in, ads_point out);
    static void Arx_WcsToUcsPoint(const ads_point in, ads_point out);
};

class ArxUCS {
    ZK_SUPPORT_CLASS_MEMBERS(ArxUCS)

    // The direction of the current UCS's X axis in the WCS XY plane, radians in [0, 2pi).
    // Nonzero on success.
    static int Arx_getcCoordinateXangle(double& angle);
};
