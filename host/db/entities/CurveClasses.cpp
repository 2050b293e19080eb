/*
 * Asks AcDbCurve and then the line, ray, circle, arc and polyline classes for their descriptors,
 * in one call.
 */
#include "db/HostClasses.h"
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbCurve.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/AcDbRay.h"

namespace zk::db {

void registerCurveClasses() {
    AcDbCurve::desc();
    AcDbLine::desc();
    AcDbRay::desc();
    AcDbCircle::desc();
    AcDbArc::desc();
    AcDbPolyline::desc();
}

}  // namespace zk::db
