/*
 * Asks the user whether to annotate and which points to take. A selection is flattened into one
 * list of plan positions: polylines give their vertices, POINT entities their position, and
 * entities of other kinds are passed over. One set of rounded coordinates serves the whole loop,
 * so repeats are dropped across entities as well as within one.
 */
#include "module/points/SurveyPointInput.h"

#include <cmath>
#include <set>
#include <utility>

#include "db/AdsCodes.h"
#include "ArxBase/OpenedObject.h"
#include "ArxBase/PolylineShape.h"
#include "db/entities/AcDbPoint.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcutPrintf.h"

bool askAnnotate(bool& annotate) {
    acedInitGet(0, L"Yes No");
    ACHAR answer[133] = {};
    const int rc = acedGetKword(L"\n标注坐标[是<Y>/否<N>]<Y>:", answer);
    if (rc == RTNONE) {
        annotate = true;
        return true;
    }
    if (rc != RTNORM) return false;
    annotate = CString(answer) != L"No";
    return true;
}

namespace {

// Adds a point unless one chosen before lies on it (a POINT on a polyline's vertex, a
// polyline's last vertex repeating its first): each place is named and labelled once.
void addOnce(std::vector<AcGePoint3d>& points, std::set<std::pair<double, double>>& taken, double x, double y) {
    const bool finite = std::isfinite(x) && std::isfinite(y);
    // The key counts millionths of a unit, so 2.0000001 and 2.0 both become 2000000 and are one
    // place. Non-finite values bypass the set, whose ordering a NaN would break, and are still
    // added.
    if (finite && !taken.insert({std::nearbyint(x * 1e6), std::nearbyint(y * 1e6)}).second) return;
    points.push_back({x, y, 0.0});
}

}  // namespace

bool selectSurveyPoints(std::vector<AcGePoint3d>& points, bool& closed) {
    points.clear();
    closed = false;
    acutPrintf(L"\n选择点或多段线:");
    ads_name ss;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return false;
    Adesk::Int32 count = 0;
    acedSSLength(ss, &count);
    int polylines = 0, others = 0;
    std::set<std::pair<double, double>> taken;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(ss, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
        zk::support::PolylineShape shape;
        if (zk::support::readPolyline(id, shape)) {
            for (const AcGePoint3d& v : shape.points) addOnce(points, taken, v.x, v.y);
            ++polylines;
            closed = shape.closed;
        } else if (zk::support::Opened<AcDbPoint> point(id, AcDb::kForRead); point) {
            const AcGePoint3d p = point->position();
            addOnce(points, taken, p.x, p.y);
            ++others;
        }
    }
    acedSSFree(ss);
    // Until here closed holds the flag of the last polyline read; any second polyline or a POINT
    // beside it clears it.
    closed = closed && polylines == 1 && others == 0;
    return !points.empty();
}
