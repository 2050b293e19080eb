/*
 * Keeps the current view of the editor and the list of highlighted entities, both in the editor
 * state and without drawing anything. The view setters write a ViewState, and worldToDisplay()
 * derives from it the matrix on which picking, zooming and coordinate conversion rely. The view
 * holds a height only, so a requested width is first turned into the height that shows it on the
 * screen's proportions.
 */
#include "ed/AcedView.h"
#include <algorithm>
#include <cmath>
#include "db/AcDbSymbolTables.h"
#include "ed/AcedSelection.h"
#include "ed/Editor.h"

using zk::ed::Editor;

Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* pVwRec, AcDbViewport*) {
    if (pVwRec == nullptr) return Acad::eInvalidInput;
    zk::ed::ViewState& v = zk::ed::currentView();
    v.target = pVwRec->target();
    // A zero vector has no direction to look along, so the view falls back to looking down the Z
    // axis.
    v.direction = pVwRec->viewDirection().isZeroLength() ? AcGeVector3d::kZAxis : pVwRec->viewDirection();
    v.twist = pVwRec->viewTwist();
    v.center = pVwRec->centerPoint();
    // A size given with a sign (corners in either order) is taken by its length.
    const double h = std::abs(pVwRec->height()), w = std::abs(pVwRec->width());
    // The height needed to show the full width. With w 200 on a screen of 1000 by 500 it is 100,
    // so a requested height of 80 grows to 100.
    const double fitted = v.screenWidth > 0 ? w * v.screenHeight / v.screenWidth : 0.0;
    // A record without any size keeps the present height, which therefore does not become zero.
    if (std::max(h, fitted) > 0.0) v.height = std::max(h, fitted);
    return Acad::eOk;
}

int acedRedraw(const ads_name ent, int mode) {
    if (ent == nullptr) return RTNORM;
    const AcDbObjectId id = zk::ed::fromAdsName(ent);
    if (id.isNull() || !id.isValid()) return RTERROR;
    auto& lit = Editor::instance().state().highlighted;
    // The sign of mode is ignored, so -3 highlights just as 3 does.
    switch (mode < 0 ? -mode : mode) {
    case 1:
    case 2: return RTNORM;
    case 3:
        // An id is listed once, however often it is highlighted.
        if (std::find(lit.begin(), lit.end(), id) == lit.end()) lit.push_back(id);
        return RTNORM;
    case 4: std::erase(lit, id); return RTNORM;
    default: return RTERROR;
    }
}

// No screen to bring up to date in a command-line host.
void acedUpdateDisplay() {}

namespace zk::ed {

ViewState& currentView() { return Editor::instance().state().view; }

void getCurrentView(AcDbViewTableRecord& view) {
    const ViewState& v = currentView();
    view.setCenterPoint(v.center);
    view.setHeight(v.height);
    view.setWidth(v.width());
    view.setTarget(v.target);
    view.setViewDirection(v.direction);
    view.setViewTwist(v.twist);
}

AcGeMatrix3d worldToDisplay() {
    const ViewState& v = currentView();
    const AcGeVector3d dir = v.direction.isZeroLength() ? AcGeVector3d::kZAxis : v.direction;
    // Applied from right to left: the target moves to the origin, the view plane is turned onto
    // XY, then the twist turns the picture about Z.
    return AcGeMatrix3d::rotation(v.twist, AcGeVector3d::kZAxis) * AcGeMatrix3d::planeToWorld(dir).inverse() *
           AcGeMatrix3d::translation(AcGePoint3d::kOrigin - v.target);
}

bool zoomCenter(const AcGePoint3d& centerWcs, double height, double width) {
    ViewState& v = currentView();
    const AcGePoint3d c = worldToDisplay() * centerWcs;
    if (width > 0.0 && v.screenWidth > 0) height = std::max(height, width * v.screenHeight / v.screenWidth);
    // Changes are made to a copy and stored only if centre and size are finite, so a zoom that
    // overflows leaves the view as it was.
    ViewState zoomed = v;
    zoomed.center = AcGePoint2d(c.x, c.y);
    if (height > 0.0) zoomed.height = height;
    if (!std::isfinite(zoomed.center.x) || !std::isfinite(zoomed.center.y) || !std::isfinite(zoomed.height) ||
        !std::isfinite(zoomed.width()))
        return false;
    v = zoomed;
    return true;
}

double pickAperture() {
    // A pick box of 0 counts as one pixel, otherwise the aperture would be zero. A box of 3 at 0.5
    // units per pixel gives 1.5 display units.
    const int box = std::max(1, Editor::instance().pickBox());
    return box * currentView().unitsPerPixel();
}

const std::vector<AcDbObjectId>& highlightedEntities() { return Editor::instance().state().highlighted; }

}  // namespace zk::ed
