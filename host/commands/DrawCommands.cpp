// LINE and CIRCLE.
#include <cmath>
#include <vector>
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbLine.h"
#include "ed/AcedPrompts.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"
#include "ge/AcGeAds.h"

namespace zk::cmd {
namespace {

// Used by the Undo option of LINE. Erasing marks the object as erased and leaves it in the
// database, so it still has to be closed.
void erase(AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForWrite) == Acad::eOk) {
        obj->erase();
        obj->close();
    }
}

}  // namespace

// Keeps the drawn segments as a stack: last is where the next line starts, and first stays
// untouched for Close. Points are held in the UCS and converted as each line is made.
void cmdLine() {
    ads_point first, last;
    if (acedGetPoint(nullptr, L"\n指定第一个点: ", first) != RTNORM) return;
    std::vector<std::pair<AcGePoint3d, AcDbObjectId>> segments;  // start point (UCS), line
    // ads_point is an array and cannot be assigned, hence the copy through a point object.
    toAds(asPnt3d(first), last);
    for (;;) {
        // Close is offered from two segments on; with one, it would just draw the same line
        // backwards.
        const wchar_t* prompt = segments.size() >= 2 ? L"\n指定下一点或 [闭合(C)/放弃(U)]: "
                                                     : L"\n指定下一点或 [放弃(U)]: ";
        acedInitGet(0, segments.size() >= 2 ? L"Close Undo" : L"Undo");
        ads_point next;
        int rc = acedGetPoint(last, prompt, next);
        if (rc == RTKWORD) {
            ACHAR kw[16] = {};
            acedGetInput(kw, 16);
            if (kw[0] == L'U') {
                // With no segment left, last is the first point again, so the loop simply asks for
                // the next point.
                if (segments.empty()) {
                    acutPrintf(L"\n已全部放弃。");
                    continue;
                }
                // After points A, B and C the stack holds AB and BC. Undo erases BC and takes B,
                // the start stored with it, as the new last point.
                erase(segments.back().second);
                toAds(segments.back().first, last);
                segments.pop_back();
                continue;
            }
            // Close: back to the first point, then the command ends.
            appendEntity(new AcDbLine(worldPoint(last), worldPoint(first)));
            return;
        }
        // Enter and cancel both end here. The lines drawn so far stay, as each was added to the
        // drawing as soon as its end was given.
        if (rc != RTNORM) return;
        AcDbObjectId id = appendEntity(new AcDbLine(worldPoint(last), worldPoint(next)));
        segments.emplace_back(asPnt3d(last), id);
        toAds(asPnt3d(next), last);
    }
}

namespace {

// Solves for the centre from the x and y of the points and gives it the z of a; false when they
// lie on one line. For (0,0), (4,0) and (0,2), d is 16 and the centre comes out as (32/16, 16/16)
// = (2,1).
bool circleThrough(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, AcGePoint3d& center) {
    // In the UCS plane: the point equally far from the three.
    double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    double scale = std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y), std::abs(c.x),
                             std::abs(c.y), 1.0});
    // d is four times the signed area of the triangle and grows with the square of the
    // coordinates, so the limit does too: 1e-12 near the origin, 1e-6 for coordinates around 1000.
    // Coincident points give 0 and are refused as well.
    if (std::abs(d) < 1e-12 * scale * scale) return false;
    double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    center.set((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
               (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, a.z);
    return true;
}

// The centre is given in the UCS; the circle lies in a plane parallel to the UCS plane, through
// the normal passed here.
void addCircle(const ads_point centerUcs, double radius) {
    appendEntity(new AcDbCircle(worldPoint(centerUcs), ucsNormal(), radius));
}

}  // namespace

void cmdCircle() {
    ads_point center;
    acedInitGet(0, L"3P 2P");
    int rc = acedGetPoint(nullptr, L"\n指定圆的圆心或 [三点(3P)/两点(2P)]: ", center);
    if (rc == RTKWORD) {
        ACHAR kw[8] = {};
        acedGetInput(kw, 8);
        // The first character is enough to tell 2P from 3P.
        if (kw[0] == L'2') {
            ads_point p1, p2;
            if (acedGetPoint(nullptr, L"\n指定圆直径的第一个端点: ", p1) != RTNORM) return;
            if (acedGetPoint(p1, L"\n指定圆直径的第二个端点: ", p2) != RTNORM) return;
            double r = acutDistance(p1, p2) / 2.0;
            if (r <= 0.0) {
                acutPrintf(L"\n两点重合, 圆不存在。");
                return;
            }
            ads_point mid = {(p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2, (p1[2] + p2[2]) / 2};
            addCircle(mid, r);
            return;
        }
        ads_point p[3];
        const wchar_t* prompts[3] = {L"\n指定圆上的第一个点: ", L"\n指定圆上的第二个点: ",
                                     L"\n指定圆上的第三个点: "};
        // From the second point on, the previous one serves as the base point of the prompt.
        for (int i = 0; i < 3; ++i)
            if (acedGetPoint(i ? p[i - 1] : nullptr, prompts[i], p[i]) != RTNORM) return;
        AcGePoint3d c;
        if (!circleThrough(asPnt3d(p[0]), asPnt3d(p[1]), asPnt3d(p[2]), c)) {
            acutPrintf(L"\n三点共线, 圆不存在。");
            return;
        }
        ads_point cp;
        toAds(c, cp);
        // The centre has the z of the first point, so this distance is the radius within the
        // plane.
        addCircle(cp, c.distanceTo(asPnt3d(p[0])));
        return;
    }
    if (rc != RTNORM) return;
    double radius = 0.0;
    // Zero, negative numbers and Enter are refused by the prompt itself, so the radius needs no
    // check afterwards. The flags hold for one prompt, which is why the diameter prompt sets them
    // again.
    acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, L"Diameter");
    rc = acedGetDist(center, L"\n指定圆的半径或 [直径(D)]: ", &radius);
    if (rc == RTKWORD) {
        double diameter = 0.0;
        acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL);
        if (acedGetDist(center, L"\n指定圆的直径: ", &diameter) != RTNORM) return;
        radius = diameter / 2.0;
    } else if (rc != RTNORM) {
        return;
    }
    addCircle(center, radius);
}

}  // namespace zk::cmd
