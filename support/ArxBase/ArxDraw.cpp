/*
 * Asks the user for points on the command line and turns the answers into a set-out point or a
 * closed boundary polyline. The two set-out routines start from a reference point or a reference
 * line, and both finish through pointSetOut, which also updates the editor's last point. Points
 * are prompted for in the UCS; picked entities are read in the WCS and converted, and boundary
 * corners go to the WCS just before the polyline is created. A cancelled prompt ends the routine
 * with 0.
 */
#include "ArxBase/ArxDraw.h"
#include <cmath>
#include <limits>
#include <vector>
#include "ArxBase/ArxPolyline.h"
#include "ArxBase/OpenedObject.h"
#include "ArxBase/PolylineShape.h"
#include "base/Blanks.h"
#include "db/AdsCodes.h"
#include "db/entities/AcDbLine.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/AcutPrintf.h"
#include "ed/Editor.h"
#include "ed/InputParse.h"
#include "ge/Bulge.h"

ZK_SUPPORT_CLASS_DEFINE(ArxDraw)

namespace {

AcGePoint3d asPoint(const ads_point p) { return {p[0], p[1], p[2]}; }

void toAds(const AcGePoint3d& p, ads_point out) { out[0] = p.x, out[1] = p.y, out[2] = p.z; }

// A point prompt: RTNORM with the point (UCS), else the prompt's result code.
int askPoint(const AcGePoint3d* base, const wchar_t* prompt, AcGePoint3d& point) {
    // point keeps its old value unless the answer is RTNORM, so a caller has to check the code
    // before using it.
    ads_point b, out;
    if (base) toAds(*base, b);
    const int rc = acedGetPoint(base ? b : nullptr, prompt, out);
    if (rc == RTNORM) point = asPoint(out);
    return rc;
}

// The answer of a number prompt where Enter means 0: false when the user gave up.
bool numberOrZero(int rc, double& value) {
    if (rc == RTNONE) value = 0.0;
    return rc == RTNORM || rc == RTNONE;
}

// The ends of a picked line, or of the picked polyline segment (its chord), in the WCS.
bool pickedSegment(AcDbObjectId id, const AcGePoint3d& pickWcs, AcGePoint3d& a, AcGePoint3d& b) {
    {
        zk::support::Opened<AcDbLine> line(id, AcDb::kForRead);
        if (line) {
            a = line->startPoint();
            b = line->endPoint();
            return true;
        }
    }
    zk::support::PolylineShape shape;
    if (!zk::support::readPolyline(id, shape)) return false;
    const AcGePoint2d pick = zk::support::toPlan(pickWcs);
    double best = std::numeric_limits<double>::infinity();
    for (int s = 0; s < shape.segmentCount(); ++s) {
        const AcGePoint3d& p = shape.points[s];
        const AcGePoint3d& q = shape.points[shape.segmentEnd(s)];
        // The pick is measured in plan against the true arc, though the ends handed back are those
        // of the chord.
        const double d = zk::ge::segmentClosestPoint(zk::support::toPlan(p), zk::support::toPlan(q), shape.bulges[s], pick)
                             .distanceTo(pick);
        // Zero-length segments are passed over because they give no direction; if nothing else is
        // left, best stays infinite and the result is false.
        if (d < best && !p.isEqualTo(q)) {
            best = d;
            a = p;
            b = q;
        }
    }
    return best < std::numeric_limits<double>::infinity();
}

// The reference line picked with S: its start (the end nearer the pick) and end, UCS.
bool selectReferenceLine(AcGePoint3d& start, AcGePoint3d& end) {
    for (;;) {
        ads_name ent;
        ads_point pick;
        const int rc = acedEntSel(L"\n选择参照线:", ent, pick);
        if (rc == RTCAN) return false;
        if (rc != RTNORM) {
            // Enter gives up; a pick that finds nothing asks again.
            if (zk::ed::Editor::instance().errNo() == 52) return false;
            continue;
        }
        AcDbObjectId id;
        acdbGetObjectId(id, ent);
        const AcGePoint3d pickWcs = zk::ed::ucsToWcs(asPoint(pick));
        AcGePoint3d a, b;
        if (!pickedSegment(id, pickWcs, a, b)) {
            acutPrintf(L"\n所选对象不是直线或多段线。");
            continue;
        }
        // The end nearer the pick becomes the start: on a line from (0,0) to (10,0) picked at
        // (8,0), the start is (10,0), so left then means downward.
        if (pickWcs.distanceTo(b) < pickWcs.distanceTo(a)) std::swap(a, b);
        start = zk::ed::wcsToUcs(a);
        end = zk::ed::wcsToUcs(b);
        return true;
    }
}

// The reference line given by two points or picked, UCS.
bool askReferenceLine(AcGePoint3d& start, AcGePoint3d& end) {
    acedInitGet(0, L"Select");
    const int rc = askPoint(nullptr, L"\n指定参照线起点[选择直线<S>]:", start);
    if (rc == RTKWORD) return selectReferenceLine(start, end);
    if (rc != RTNORM) return false;
    for (;;) {
        if (askPoint(&start, L"\n指定参照线终点:", end) != RTNORM) return false;
        // Length is taken in plan, since the caller divides by the plan length to get a direction.
        if (std::hypot(end.x - start.x, end.y - start.y) > AcGeContext::gTol.equalPoint()) return true;
        acutPrintf(L"\n终点与起点重合。");
    }
}

// The point set out is the point given: "@" at the next prompt is relative to it.
int pointSetOut(const AcGePoint3d& found, AcGePoint3d& point) {
    point = found;
    zk::ed::Editor::instance().state().lastPoint = found;
    return 1;
}

}  // namespace

int ArxDraw::Arx_getPtOfReferToPt(AcGePoint3d& point) {
    AcGePoint3d base;
    if (askPoint(nullptr, L"\n指定参照点:", base) != RTNORM) return 0;
    for (;;) {
        std::wstring text;
        if (zk::ed::getString(1, L"\n输入偏移量(dx,dy 或 距离<角度)<0,0>:", text) != RTNORM) return 0;
        const std::wstring typed(zk::trimBlanks(text));
        if (typed.empty()) return pointSetOut(base, point);
        // Read as a point relative to the origin: "dx,dy", "@dx,dy", "d<a" and "@d<a".
        if (typed[0] != L'*') {
            // With base (10,5), typing 3,-2 gives (13,3); text that does not parse falls through
            // to the message and the prompt repeats.
            if (auto offset = zk::ed::parsePoint(typed, AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity))
                return pointSetOut(base + offset->asVector(), point);
        }
        acutPrintf(L"\n需要偏移量 dx,dy 或 距离<角度。");
    }
}

int ArxDraw::Arx_getPtOfReferToLine(AcGePoint3d& point) {
    AcGePoint3d start, end;
    if (!askReferenceLine(start, end)) return 0;
    ads_point from;
    toAds(start, from);
    double along = 0.0, off = 0.0;
    if (!numberOrZero(acedGetDist(from, L"\n指定沿线距离<0>:", &along), along)) return 0;
    if (!numberOrZero(acedGetReal(L"\n指定垂直偏移(左正右负)<0>:", &off), off)) return 0;
    // From start (0,0) to end (10,0), with 3 along and 2 off, u is (1,0), left is (0,1) and the
    // point is (3,2). Both vectors have no z, so the start's z is kept.
    AcGeVector3d u(end.x - start.x, end.y - start.y, 0.0);
    u /= u.length();
    const AcGeVector3d left(-u.y, u.x, 0.0);
    return pointSetOut(start + u * along + left * off, point);
}

int ArxDraw::Arx_Draw(AcDbObjectId& id) {
    id.setNull();
    // pts holds the start from the outset and Undo stops at one point, so pts.back() is valid
    // throughout the loop.
    std::vector<AcGePoint3d> pts(1);
    if (askPoint(nullptr, L"\n指定边界起点:", pts[0]) != RTNORM) return 0;
    for (;;) {
        // Set again on each turn because the keywords lapse after one prompt.
        acedInitGet(0, L"Close Undo");
        AcGePoint3d next;
        const int rc = askPoint(&pts.back(), L"\n指定下一点[闭合<C>/放弃<U>]:", next);
        if (rc == RTNORM) {
            // A point equal to the last one is dropped, which avoids a zero-length edge.
            if (!next.isEqualTo(pts.back())) pts.push_back(next);
            continue;
        }
        wchar_t kw[32] = L"";
        if (rc == RTKWORD) acedGetInput(kw, 32);
        if (rc == RTKWORD && std::wstring(kw) == L"Undo") {
            if (pts.size() > 1) pts.pop_back();
            else acutPrintf(L"\n没有可放弃的点。");
            continue;
        }
        // Enter and Close both try to finish; any other code, such as a cancel, leaves with id
        // null.
        if (rc != RTNONE && rc != RTKWORD) return 0;
        if (pts.size() >= 3) break;
        acutPrintf(L"\n边界至少需要三个顶点。");
    }
    AcGePoint3dArray wcs;
    for (const AcGePoint3d& p : pts) wcs.append(zk::ed::ucsToWcs(p));
    id = ArxPolyline::Arx_CreateClosePolyine(wcs, AcGeDoubleArray());
    return id.isNull() ? 0 : 1;
}

void ArxDraw::Arx_RefreshDisplay() { acedUpdateDisplay(); }
