/*
 * Calls the static desc() of each entity class named here and drops the result, so only the effect
 * of the call counts. A further class needs both its header and a call.
 */
#include "db/HostClasses.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbAttribute.h"
#include "db/entities/AcDbBlockReference.h"
#include "db/entities/AcDbHatch.h"
#include "db/entities/AcDbPoint.h"
#include "db/entities/AcDbSequenceEnd.h"
#include "db/entities/AcDbText.h"

namespace zk::db {

void registerOtherEntityClasses() {
    AcDbVertex::desc();
    AcDb2dVertex::desc();
    AcDb2dPolyline::desc();
    AcDb3dPolylineVertex::desc();
    AcDb3dPolyline::desc();
    AcDbSequenceEnd::desc();
    AcDbText::desc();
    AcDbAttribute::desc();
    AcDbHatch::desc();
    AcDbBlockReference::desc();
    AcDbPoint::desc();
}

}  // namespace zk::db
