/*
 * Drags a selection set with the cursor until a point, a keyword, Enter or a cancel ends it.
 * Cursor moves and the final point both go through the caller's function, which fills a matrix,
 * and showSet draws the set through that matrix in the preview. The entities are opened for read
 * and only drawn, so applying the final matrix to them is left to the caller.
 */
#include "ed/AcedDrag.h"
#include "db/AcDbEntity.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcedUcs.h"
#include "ed/DragHover.h"
#include "ed/Editor.h"
#include "ed/PointInput.h"
#include "ed/KeywordList.h"
#include "ed/PromptLoop.h"

using zk::ed::Editor;
using zk::ed::Input;

namespace {

void showSet(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform) {
    zk::ed::PreviewSink& sink = Editor::instance().preview();
    sink.beginFrame();
    for (const auto& id : ids) {
        AcDbEntity* e = nullptr;
        // An entity that does not open is left out of the frame; the others are still drawn.
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
        sink.draw(e, xform);
        e->close();
    }
    sink.endFrame();
}

}  // namespace

int acedDragGen(const ads_name ss, const ACHAR* pmt, int, int (*scnf)(ads_point pt, ads_matrix mt), ads_point p) {
    Editor& ed = Editor::instance();
    const Editor::InitGet init = ed.takeInitGet();
    const AcDbObjectIdArray* ids = zk::ed::selectionSetEntities(ss);
    if (ids == nullptr || scnf == nullptr) return RTERROR;
    const zk::ed::KeywordList keywords(init.keywords);
    // Cursor moves place the set where the cursor is, as the point given at the end will.
    zk::ed::DragHoverScope hover([&](const AcGePoint3d& wcs) {
        // The hover reports world coordinates, while the caller's function is given UCS ones, as
        // it is for the final point.
        const AcGePoint3d ucs = zk::ed::wcsToUcs(wcs);
        ads_point cursor = {ucs.x, ucs.y, ucs.z};
        AcGeMatrix3d m;
        // On a result other than RTNORM the frame drawn last stays as it is.
        if (scnf(cursor, m.entry) == RTNORM) showSet(*ids, m);
    });
    for (;;) {
        const Input in = ed.nextInput(pmt ? pmt : L"", zk::ed::InputKind::kDrag);
        if (in.kind == Input::Kind::kEnd || in.kind == Input::Kind::kCancel) break;
        if (in.isEmptyLine()) {
            if (init.flags & RSG_NONULL) {
                ed.print(zk::ed::kNeedPoint);
                continue;
            }
            ed.preview().clear();
            return RTNONE;
        }
        // Keywords are tried before points, so text that matches a keyword is not parsed as a
        // coordinate.
        if (in.kind == Input::Kind::kText)
            if (const int k = keywords.match(in.text); k >= 0) {
                ed.setLastKeyword(keywords.global(k));
                ed.preview().clear();
                return RTKWORD;
            }
        const zk::ed::PointInput answer = zk::ed::readPointInput(in);
        if (answer.cancelled) break;
        const std::optional<AcGePoint3d>& pt = answer.point;
        if (!pt) {
            ed.print(answer.problem);
            continue;
        }
        // The cursor moves to the point: the caller's function places the set there.
        ads_point cursor = {pt->x, pt->y, pt->z};
        AcGeMatrix3d m;
        const int rc = scnf(cursor, m.entry);
        if (rc == RTCAN) break;
        // A result other than RTNORM and RTCAN still accepts the point, but the set is drawn
        // unmoved.
        showSet(*ids, rc == RTNORM ? m : AcGeMatrix3d::kIdentity);
        ed.preview().clear();
        ed.state().lastPoint = *pt;
        if (p) {
            p[X] = pt->x;
            p[Y] = pt->y;
            p[Z] = pt->z;
        }
        return RTNORM;
    }
    ed.preview().clear();
    return RTCAN;
}
