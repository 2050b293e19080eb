// PEDIT on 2D polylines: close or open, fit, spline and decurve. Lightweight polylines, lines
// and arcs are turned into 2D polylines first, when the user agrees.
#include <cmath>
#include <memory>
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/Ocs.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"

namespace zk::cmd {
namespace {

// A 2D polyline with the shape and properties of a lightweight polyline, line or arc; null
// for other entities.
std::unique_ptr<AcDb2dPolyline> asPolyline(const AcDbEntity* ent) {
    auto pl = std::make_unique<AcDb2dPolyline>();
    if (auto* lw = AcDbPolyline::cast(ent)) {
        pl->setNormal(lw->normal());
        pl->setElevation(lw->elevation());
        for (unsigned i = 0; i < lw->numVerts(); ++i) {
            AcGePoint2d p;
            double bulge = 0.0, w0 = 0.0, w1 = 0.0;
            lw->getPointAt(i, p);
            lw->getBulgeAt(i, bulge);
            lw->getWidthsAt(i, w0, w1);
            // Bulge and widths belong to the segment that starts at the vertex, in both kinds of
            // polyline, so they carry over index by index.
            pl->appendVertex(new AcDb2dVertex(AcGePoint3d(p.x, p.y, lw->elevation()), bulge, w0, w1));
        }
        if (lw->isClosed()) pl->makeClosed();
    } else if (auto* line = AcDbLine::cast(ent)) {
        AcGeVector3d n = line->normal();
        // A line holds world points, while the vertices of a 2D polyline are in the object
        // coordinates of its normal.
        AcGePoint3d a = zk::db::wcsToOcs(n, line->startPoint()), b = zk::db::wcsToOcs(n, line->endPoint());
        pl->setNormal(n);
        pl->setElevation(a.z);
        pl->appendVertex(new AcDb2dVertex(AcGePoint3d(a.x, a.y, a.z)));
        // The second vertex takes the first one's z, since a 2D polyline lies in one plane at a
        // single elevation.
        pl->appendVertex(new AcDb2dVertex(AcGePoint3d(b.x, b.y, a.z)));
    } else if (auto* arc = AcDbArc::cast(ent)) {
        AcGeVector3d n = arc->normal();
        AcGePoint3d a, b;
        arc->getStartPoint(a);
        arc->getEndPoint(b);
        a = zk::db::wcsToOcs(n, a);
        b = zk::db::wcsToOcs(n, b);
        double sweep = arc->endAngle() - arc->startAngle();
        // The end angle may be numerically below the start angle. From 270 to 90 degrees the
        // difference is -180, and adding a full turn (8 atan 1 = 2 pi) gives the real sweep of
        // 180.
        if (sweep <= 0.0) sweep += 8.0 * std::atan(1.0);
        pl->setNormal(n);
        pl->setElevation(a.z);
        // A bulge is the tangent of a quarter of the included angle, positive for
        // counterclockwise, which is how an arc runs about its normal. A sweep of 90 degrees gives
        // about 0.414, one of 180 gives 1.
        pl->appendVertex(new AcDb2dVertex(AcGePoint3d(a.x, a.y, a.z), std::tan(sweep / 4.0)));
        pl->appendVertex(new AcDb2dVertex(AcGePoint3d(b.x, b.y, a.z)));
    } else {
        return nullptr;
    }
    pl->setPropertiesFrom(ent);
    return pl;
}

// The 2D polyline to edit: the picked one, or the conversion of the picked entity (which
// then replaces it). Null when there is none.
AcDbObjectId polylineToEdit(AcDbObjectId picked) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, picked, AcDb::kForRead) != Acad::eOk) return {};
    if (AcDb2dPolyline::cast(ent)) {
        ent->close();
        return picked;
    }
    std::unique_ptr<AcDb2dPolyline> converted = asPolyline(ent);
    // Read while the entity is still open; the pointer must not be used after the close below.
    bool lightweight = AcDbPolyline::cast(ent) != nullptr;
    ent->close();
    if (!converted) {
        acutPrintf(L"\n选定的对象不是多段线。");
        return {};
    }
    // Only lines and arcs get this notice; a lightweight polyline goes straight to the question.
    if (!lightweight) acutPrintf(L"\n选定的对象不是多段线");
    // On a no, the unique_ptr frees the conversion and the picked entity stays as it was.
    if (!askYesNo(L"\n是否将其转换为多段线? <Y> ", true)) return {};
    // The replacement is appended before the picked entity is erased, so a failed append leaves
    // the original in the drawing.
    AcDbObjectId id = appendEntityAsIs(converted.release());
    if (id.isNull()) return {};
    if (acdbOpenObject(ent, picked, AcDb::kForWrite) == Acad::eOk) {
        ent->erase();
        ent->close();
    }
    return id;
}

}  // namespace

void cmdPedit() {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n选择多段线: ", picked, at) != RTNORM) return;
    AcDbObjectId id = zk::ed::fromAdsName(picked);
    // Checked before polylineToEdit, because a conversion already erases the picked entity.
    if (onLockedLayer(id)) {
        reportLocked(1);
        return;
    }
    id = polylineToEdit(id);
    if (id.isNull()) return;
    for (;;) {
        AcDb2dPolyline* pl = nullptr;
        // The state is read afresh each round, since the last option may have opened or closed the
        // polyline. It is closed again before the prompt, so the object is not held open while the
        // user thinks.
        if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk) return;
        bool closed = pl->isClosed();
        pl->close();
        // Open and Close are offered one at a time, according to the current state.
        acedInitGet(0, closed ? L"Open Fit Spline Decurve" : L"Close Fit Spline Decurve");
        ACHAR kw[16] = {};
        int rc = acedGetKword(closed ? L"\n输入选项 [打开(O)/拟合(F)/样条曲线(S)/非曲线化(D)]: "
                                     : L"\n输入选项 [闭合(C)/拟合(F)/样条曲线(S)/非曲线化(D)]: ",
                              kw, 16);
        // Enter or cancel ends the command here; edits from earlier rounds have already been made.
        if (rc != RTNORM) return;
        if (acdbOpenObject(pl, id, AcDb::kForWrite) != Acad::eOk) return;
        std::wstring option = kw;
        // The final branch is Decurve, the one keyword left after the others are tested.
        Acad::ErrorStatus es = option == L"Open"    ? pl->makeOpen()
                               : option == L"Close" ? pl->makeClosed()
                               : option == L"Fit"   ? pl->curveFit()
                               : option == L"Spline" ? pl->splineFit()
                                                     : pl->straighten();
        pl->close();
        // A refused option is reported and the prompt comes back, so another one can be tried.
        if (es != Acad::eOk) acutPrintf(L"\n无法对此多段线执行该操作。");
    }
}

}  // namespace zk::cmd
