#include "module/frame/TextMeasure.h"

#include <cmath>

#include "ArxBase/ArxEntity.h"
#include "db/AcDbExtents.h"
#include "db/entities/AcDbText.h"

int measureTextWidth(const CString& text, double height, AcDbObjectId styleId, double& width) {
    width = 10.0;
    auto* pText = new AcDbText();
    pText->setRotation(0.0);
    pText->setTextString(text);
    pText->setPosition(AcGePoint3d(0.0, 0.0, 0.0));
    AcDbObjectId textId;
    if (ArxEntity::Arx_addToModelSpace(pText, textId) != Acad::eOk) {
        delete pText;
        return 0;
    }
    pText->setTextStyle(styleId);
    pText->setWidthFactor(0.85);
    pText->setHeight(height);
    pText->close();

    bool measured = false;
    AcDbText* pRead = nullptr;
    if (acdbOpenObject(pRead, textId, AcDb::kForRead) == Acad::eOk) {
        AcDbExtents extents;
        if (pRead->getGeomExtents(extents) == Acad::eOk) {
            width = std::fabs(extents.maxPoint().x - extents.minPoint().x);
            measured = true;
        }
        pRead->close();
    }
    ArxEntity::Arx_EraseEntity(textId);
    return measured ? 1 : 0;
}
