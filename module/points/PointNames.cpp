/*
 * Finds a point's name by searching the working database around it: a box query gives the
 * candidates, and the text on the name layer whose extents lie nearest supplies the result.
 */
#include "module/points/PointNames.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "db/AcDbDatabase.h"
#include "db/AcDbExtents.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/entities/AcDbText.h"
#include "module/points/PointLabels.h"

CString pointNameNear(const AcGePoint3d& point, double reach) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return {};
    AcDbObjectIdArray ids;
    db->entitiesInBox({point.x - reach, point.y - reach, point.x + reach, point.y + reach}, false, ids);
    CString name;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < ids.length(); ++i) {
        AcDbText* text = nullptr;
        // Opening as AcDbText also drops the candidates of other kinds, since the open fails for
        // them.
        if (acdbOpenObject(text, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents e;
        if (text->layerName() == kPointNameLayer && text->getGeomExtents(e) == Acad::eOk) {
            // Distance from the point to the text's box.
            const double dx = std::max({e.minPoint().x - point.x, 0.0, point.x - e.maxPoint().x});
            // The gap is zero while the point lies between the edges: for a box from y 10 to 14, y
            // 7 gives 3 and y 12 gives 0.
            const double dy = std::max({e.minPoint().y - point.y, 0.0, point.y - e.maxPoint().y});
            const double d = std::hypot(dx, dy);
            if (d < best) {
                best = d;
                name = text->textStringConst();
            }
        }
        text->close();
    }
    return name;
}
