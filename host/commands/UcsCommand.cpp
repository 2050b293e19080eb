// UCS: the world, a new origin, a turn about Z, or three points.
#include <cmath>
#include "ed/AcedPrompts.h"
#include "ed/AcedUcs.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"
#include "ge/AcGeAds.h"
#include "ed/InputParse.h"

namespace zk::cmd {
namespace {

// A point of a prompt with a default (UCS); false when the user gave up.
bool pointOrDefault(const ads_point base, const wchar_t* prompt, const AcGePoint3d& fallback, AcGePoint3d& out) {
    // The prompt's point comes back in UCS coordinates and is copied to out as it is; mapping it
    // to the world is left to the caller.
    ads_point p;
    int rc = acedGetPoint(base, prompt, p);
    if (rc == RTNONE) {
        out = fallback;
        return true;
    }
    if (rc != RTNORM) return false;
    out = asPnt3d(p);
    return true;
}

// Asks for all three points in the current UCS, then maps them to the world and builds the axes
// there. The result is written only at the very end, so a cancelled prompt leaves the caller's
// matrix as it was.
bool threePointUcs(const AcGeMatrix3d& current, AcGeMatrix3d& result) {
    AcGePoint3d o, px, py;
    if (!pointOrDefault(nullptr, L"\n指定新原点 <0,0,0>: ", AcGePoint3d::kOrigin, o)) return false;
    ads_point base;
    toAds(o, base);
    // Defaults lie one unit from the new origin along the current axes, so pressing Enter twice
    // keeps the axis directions. With origin (5,2,0) they are (6,2,0) and (5,3,0).
    AcGePoint3d dx = o + AcGeVector3d(1, 0, 0), dy = o + AcGeVector3d(0, 1, 0);
    const double xDefault[3] = {dx.x, dx.y, dx.z}, yDefault[3] = {dy.x, dy.y, dy.z};
    std::wstring prompt = L"\n在正 X 轴范围上指定点 <" + zk::ed::formatShownPoint(xDefault, 3) + L">: ";
    if (!pointOrDefault(base, prompt.c_str(), dx, px)) return false;
    prompt = L"\n在 UCS XY 平面的正 Y 轴范围上指定点 <" + zk::ed::formatShownPoint(yDefault, 3) + L">: ";
    if (!pointOrDefault(base, prompt.c_str(), dy, py)) return false;
    AcGePoint3d wo = current * o;
    AcGeVector3d x = current * px - wo, toY = current * py - wo;
    AcGeVector3d z = x.crossProduct(toY);
    if (x.length() < 1e-12 || z.length() < 1e-12 * x.length() * toY.length()) {
        acutPrintf(L"\n三点共线, 无法定义 UCS。");
        return false;
    }
    x.normalize();
    z.normalize();
    // Y is computed from Z and X, so the third point only has to show the side on which Y lies.
    // With X (1,0,0) and a third point at (1,1,0) from the origin, Z is (0,0,1) and Y becomes
    // (0,1,0).
    result.setCoordSystem(wo, x, z.crossProduct(x), z);
    return true;
}

}  // namespace

void cmdUcs() {
    AcGeMatrix3d current;
    acedGetCurrentUCS(current);
    acutPrintf(L"\n当前 UCS 名称: %s", current.isEqualTo(AcGeMatrix3d::kIdentity) ? L"*世界*" : L"*没有名称*");
    acedInitGet(0, L"World Origin Z 3");
    ads_point p;
    int rc = acedGetPoint(nullptr, L"\n指定 UCS 的原点或 [世界(W)/原点(O)/Z/三点(3)] <世界>: ", p);
    // Enter and the keyword World have no branch of their own below: both keep this identity
    // matrix, which is the world system.
    AcGeMatrix3d next = AcGeMatrix3d::kIdentity;
    if (rc == RTNORM) {
        // The translation stands on the right, so it acts in the axes of the current UCS. In a UCS
        // moved to world (10,0,0) without a turn, the point (5,0,0) puts the new origin at world
        // (15,0,0).
        next = current * AcGeMatrix3d::translation(asPnt3d(p) - AcGePoint3d::kOrigin);
    } else if (rc == RTKWORD) {
        ACHAR kw[16] = {};
        acedGetInput(kw, 16);
        std::wstring option = kw;
        if (option == L"Origin") {
            AcGePoint3d o;
            if (!pointOrDefault(nullptr, L"\n指定新原点 <0,0,0>: ", AcGePoint3d::kOrigin, o)) return;
            next = current * AcGeMatrix3d::translation(o - AcGePoint3d::kOrigin);
        } else if (option == L"Z") {
            double angle = 0.0;
            rc = acedGetAngle(nullptr, L"\n指定绕 Z 轴的旋转角度 <90>: ", &angle);
            // Twice atan(1) is pi/2, the 90 degrees the prompt offers, in the radians that
            // rotation takes.
            if (rc == RTNONE) angle = std::atan(1.0) * 2.0;
            else if (rc != RTNORM) return;
            next = current * AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis);
        } else if (option == L"3") {
            if (!threePointUcs(current, next)) return;
        }
    } else if (rc != RTNONE) {
        return;
    }
    if (acedSetCurrentUCS(next) != Acad::eOk) acutPrintf(L"\n无效的 UCS。");
}

}  // namespace zk::cmd
