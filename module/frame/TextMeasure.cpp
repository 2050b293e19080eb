#include "module/frame/TextMeasure.h"

#include <cmath>

#include "db/AcDbExtents.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/entities/AcDbText.h"

int measureTextWidth(const CString& text, double height, AcDbObjectId styleId, double& width) {
    width = 10.0;
    if (acdbHostApplicationServices()->workingDatabase() == nullptr) return 0;
    AcDbText measured;
    measured.setRotation(0.0);
    measured.setTextString(text);
    measured.setPosition(AcGePoint3d(0.0, 0.0, 0.0));
    measured.setTextStyle(styleId);
    measured.setWidthFactor(0.85);
    measured.setHeight(height);
    AcDbExtents extents;
    if (measured.getGeomExtents(extents) != Acad::eOk) return 0;
    width = std::fabs(extents.maxPoint().x - extents.minPoint().x);
    return 1;
}
