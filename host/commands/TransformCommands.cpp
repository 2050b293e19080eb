// MOVE, COPY, ROTATE, SCALE and MIRROR: the selection moved, turned, scaled or mirrored in
// the current UCS, or copies of it.
#include <cmath>
#include <memory>
#include "db/AcDbEntity.h"
#include "db/FiniteValues.h"
#include "ed/AcedPrompts.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"
#include "ge/AcGeAds.h"
#include "ge/AcGePlane.h"

namespace zk::cmd {
namespace {

// False when the transform would take a value of an entity past what a number can hold (a
// drawing with such a value cannot be saved).
bool staysFinite(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform) {
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(ent->clone()));
        ent->close();
        if (copy != nullptr && copy->transformBy(xform) == Acad::eOk &&
            !zk::db::hasFiniteValues(copy.get(), id.database()))
            return false;
    }
    return true;
}

// Transforms the entities, or copies of them (the copies join model space). Refuses (false,
// nothing changed) a transform that would make a value not finite.
bool transform(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform, bool copies) {
    if (!staysFinite(ids, xform)) {
        acutPrintf(L"\n*无效* 结果超出数值范围。");
        return false;
    }
    int refused = 0;
    if (copies) {
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* ent = nullptr;
            if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
            AcDbEntity* copy = AcDbEntity::cast(ent->clone());
            ent->close();
            if (copy == nullptr) continue;
            if (copy->transformBy(xform) != Acad::eOk) {
                delete copy;
                ++refused;
                continue;
            }
            appendEntityAsIs(copy);
        }
    } else {
        editEntities(ids, [&](AcDbEntity* ent) {
            if (ent->transformBy(xform) != Acad::eOk) ++refused;
        });
    }
    if (refused > 0) acutPrintf(L"\n%d 个对象无法变换。", refused);
    return true;
}

// The keyword of the last prompt that gave RTKWORD.
std::wstring keyword() {
    ACHAR kw[32] = {};
    acedGetInput(kw, 32);
    return kw;
}

// A displacement: base and second point, or one point taken as the displacement. False when
// the user gave up.
bool askDisplacement(AcGeVector3d& offset, bool& baseGiven, ads_point base) {
    acedInitGet(0, L"Displacement");
    int rc = acedGetPoint(nullptr, L"\n指定基点或 [位移(D)] <位移>: ", base);
    if (rc == RTCAN || rc == RTERROR) return false;
    ads_point zero = {0, 0, 0};
    if (rc != RTNORM) {
        ads_point d;
        rc = acedGetPoint(nullptr, L"\n指定位移 <0,0,0>: ", d);
        if (rc == RTCAN || rc == RTERROR) return false;
        if (rc != RTNORM) toAds(AcGePoint3d::kOrigin, d);
        offset = worldVector(zero, d);
        baseGiven = false;
        return true;
    }
    baseGiven = true;
    ads_point second;
    rc = acedGetPoint(base, L"\n指定第二个点或 <使用第一个点作为位移>: ", second);
    if (rc == RTCAN || rc == RTERROR) return false;
    offset = rc == RTNORM ? worldVector(base, second) : worldVector(zero, base);
    return true;
}

// The scale factor, directly or by a reference length and a new one; the Copy option sets
// copies. False when the user gave up.
bool askScaleFactor(const ads_point base, double& factor, bool& copies) {
    for (;;) {
        acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, L"Copy Reference");
        int rc = acedGetDist(base, L"\n指定比例因子或 [复制(C)/参照(R)]: ", &factor);
        if (rc == RTCAN || rc == RTERROR) return false;
        if (rc != RTKWORD) return true;
        if (keyword() == L"Copy") {
            copies = true;
            acutPrintf(L"\n缩放一组选定对象的副本。");
            continue;
        }
        double from = 1.0, to = 0.0;
        acedInitGet(RSG_NOZERO | RSG_NONEG);
        int r = acedGetDist(base, L"\n指定参照长度 <1>: ", &from);
        if (r == RTCAN || r == RTERROR) return false;
        if (r == RTNONE) from = 1.0;
        acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG);
        if (acedGetDist(base, L"\n指定新的长度: ", &to) != RTNORM) return false;
        factor = to / from;
        return true;
    }
}

}  // namespace

void cmdMove() {
    AcDbObjectIdArray ids;
    if (!selectForEdit(ids)) return;
    AcGeVector3d offset;
    bool baseGiven = false;
    ads_point base;
    if (!askDisplacement(offset, baseGiven, base)) return;
    transform(ids, AcGeMatrix3d::translation(offset), false);
}

void cmdCopy() {
    AcDbObjectIdArray ids;
    if (!selectForEdit(ids)) return;
    AcGeVector3d offset;
    bool baseGiven = false;
    ads_point base;
    if (!askDisplacement(offset, baseGiven, base)) return;
    transform(ids, AcGeMatrix3d::translation(offset), true);
    if (!baseGiven) return;
    // More copies from the same base point until Enter.
    for (;;) {
        ads_point next;
        acedInitGet(0, L"Exit");
        if (acedGetPoint(base, L"\n指定第二个点或 [退出(E)] <退出>: ", next) != RTNORM) return;
        transform(ids, AcGeMatrix3d::translation(worldVector(base, next)), true);
    }
}

void cmdRotate() {
    AcDbObjectIdArray ids;
    if (!selectForEdit(ids)) return;
    ads_point base;
    if (acedGetPoint(nullptr, L"\n指定基点: ", base) != RTNORM) return;
    bool copies = false;
    double angle = 0.0;
    for (;;) {
        acedInitGet(0, L"Copy Reference");
        int rc = acedGetAngle(base, L"\n指定旋转角度, 或 [复制(C)/参照(R)] <0>: ", &angle);
        if (rc == RTCAN || rc == RTERROR) return;
        if (rc == RTNONE) angle = 0.0;
        if (rc != RTKWORD) break;
        if (keyword() == L"Copy") {
            copies = true;
            acutPrintf(L"\n旋转一组选定对象的副本。");
            continue;
        }
        double from = 0.0, to = 0.0;
        rc = acedGetAngle(base, L"\n指定参照角 <0>: ", &from);
        if (rc == RTCAN || rc == RTERROR) return;
        if (rc == RTNONE) from = 0.0;
        acedInitGet(RSG_NONULL);
        if (acedGetAngle(base, L"\n指定新角度: ", &to) != RTNORM) return;
        angle = to - from;
        break;
    }
    transform(ids, AcGeMatrix3d::rotation(angle, ucsNormal(), worldPoint(base)), copies);
}

void cmdScale() {
    AcDbObjectIdArray ids;
    if (!selectForEdit(ids)) return;
    ads_point base;
    if (acedGetPoint(nullptr, L"\n指定基点: ", base) != RTNORM) return;
    bool copies = false;
    double factor = 1.0;
    // A factor whose result cannot be held is refused and asked for again.
    do {
        if (!askScaleFactor(base, factor, copies)) return;
    } while (!transform(ids, AcGeMatrix3d::scaling(factor, worldPoint(base)), copies));
}

void cmdMirror() {
    AcDbObjectIdArray ids;
    if (!selectForEdit(ids)) return;
    ads_point p1, p2;
    if (acedGetPoint(nullptr, L"\n指定镜像线的第一点: ", p1) != RTNORM) return;
    if (acedGetPoint(p1, L"\n指定镜像线的第二点: ", p2) != RTNORM) return;
    AcGeVector3d along = worldVector(p1, p2);
    AcGeVector3d across = along.crossProduct(ucsNormal());
    if (across.length() < 1e-12) {
        acutPrintf(L"\n镜像线的两点重合。");
        return;
    }
    bool cancelled = false;
    bool eraseSource = askYesNo(L"\n要删除源对象吗? [是(Y)/否(N)] <N>: ", false, &cancelled);
    if (cancelled) return;
    transform(ids, AcGeMatrix3d::mirroring(AcGePlane(worldPoint(p1), across)), !eraseSource);
}

}  // namespace zk::cmd
