// What lies inside the boundary or crosses it, gathered for the part drawing: lines and
// polylines clipped, everything else copied whole.
#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxJudgeClass.h"
#include "ArxBase/ArxPartSave.h"
#include "ArxBase/ArxPolyline.h"
#include "ArxBase/ArxSelectEntity.h"
#include "ArxBase/OpenedObject.h"
#include "ed/AcedStatusBar.h"
#include "ed/AcutPrintf.h"
#include "module/extract/RegionExtraction.h"
#include "module/extract/UnlockedLayers.h"

namespace {
// The pieces and copies of one candidate, appended to the results.
void cutOne(AcDbObjectId id, AcDbObjectId boundaryId, AcDbObjectIdArray& results) {
    AcDbObjectIdArray parts;
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id)) {
        // Every part: a concave boundary can leave several of one line.
        ArxPartSave::InterceptLine(id, boundaryId, parts);
    } else if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
        clipPolyline(id, boundaryId, parts);
    } else {
        AcDbObjectId copy;
        if (ArxEntity::Arx_CopyEntity(id, copy)) parts.append(copy);
    }
    results.append(parts);
}
}  // namespace

void cutByBoundary(AcDbObjectId boundaryId) {
    AcGePoint3dArray polygon;
    ArxPolyline::Arx_TakeAllPLinePtArr(boundaryId, polygon);
    AcDbObjectIdArray candidates;
    ArxSelectEntity::Arx_SelectEntOfPointArr(polygon, candidates);

    AcDbObjectIdArray results;
    {
        // The results are made on the layers of their sources, locked or not.
        UnlockedLayers unlocked(zk::support::workingDatabase());
        acedSetStatusBarProgressMeter(L"正在截取...", 0, candidates.length());
        for (int i = 0; i < candidates.length(); ++i) {
            acedSetStatusBarProgressMeterPos(i);
            if (candidates[i] != boundaryId) cutOne(candidates[i], boundaryId, results);
        }
        acedRestoreStatusBar();
    }
    if (results.isEmpty()) {
        acutPrintf(L"\n没有选择到实体!");
        return;
    }
    writePartDrawing(results);
}
