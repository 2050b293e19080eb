// What of a drawing a label must not cover: lines and polylines as segments, annotations as a
// leader and the box of their texts, points as small boxes with room kept around them for
// their names, anything else as the box of its extents.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "module/points/LabelGeometry.h"

class AcDbDatabase;

// The model-space entities in the window (found with the drawing's spatial index), but for the
// point being labelled (own) and the entities skip and alsoSkip (the labels being placed). A
// point's box is a quarter text height, its room two text heights on every side.
void gatherObstacles(AcDbDatabase* db, const zk::db::Box2& window, const AcGePoint3d& own, double textHeight,
                     LabelObstacles& out, AcDbObjectId skip = AcDbObjectId(), AcDbObjectId alsoSkip = AcDbObjectId());
