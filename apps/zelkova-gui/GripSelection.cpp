/*
 * Keeps the picked entities with their grips and, where one is known, a point that picks the
 * entity again. Clicks and windows both go in through add, which reads the grips once and keeps
 * them; gripAt then searches the kept grips, and the grip it finds feeds editLines for the real
 * edit or movedCopy for the preview. The kept grips do not follow the drawing, so refresh has to
 * run after edits. Points are held in WCS and converted to UCS for picking and measuring.
 */
#include "GripSelection.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "NumberText.h"
#include "db/AcDbEntity.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/EntityPick.h"

namespace zk::gui {

namespace {

// The entity's grips (WCS); none when it cannot be read.
std::optional<std::vector<AcGePoint3d>> readGrips(AcDbObjectId id) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    AcGePoint3dArray grips;
    AcDbIntArray osnaps, geomIds;
    // The status is not looked at: an entity that gives no grips yields an empty list and can
    // still be selected, while nullopt means only that it could not be opened.
    ent->getGripPoints(grips, osnaps, geomIds);
    ent->close();
    std::vector<AcGePoint3d> out;
    for (int i = 0; i < grips.length(); ++i) out.push_back(grips[i]);
    return out;
}

}  // namespace

bool GripSelection::add(AcDbObjectId id, std::optional<AcGePoint3d> pickWcs) {
    if (id.isNull()) return false;
    // An entity already held keeps its first pick point and grips, and still answers true, so that
    // a second click on it does not count as empty space.
    if (std::any_of(m_selected.begin(), m_selected.end(), [&](const Selected& s) { return s.id == id; })) return true;
    auto grips = readGrips(id);
    if (!grips) return false;
    m_selected.push_back({id, pickWcs, std::move(*grips)});
    return true;
}

bool GripSelection::pickAt(const AcGePoint3d& wcs) {
    return add(zk::ed::pickEntity(zk::ed::wcsToUcs(wcs)), wcs);
}

int GripSelection::pickWindow(const AcGePoint3d& first, const AcGePoint3d& second) {
    const AcGePoint3d a = zk::ed::wcsToUcs(first), b = zk::ed::wcsToUcs(second);
    const auto window = zk::ed::displayWindow(a, b);
    // Left and right on the screen, as the selection prompts tell them.
    const bool crossing = (zk::ed::worldToDisplay() * second).x < (zk::ed::worldToDisplay() * first).x;
    int added = 0;
    for (const AcDbObjectId& id : zk::ed::entitiesInPolygon(window, crossing)) {
        // GRIPEDIT picks the entity again: by a grip, or a point halfway between two, that
        // picks it.
        auto grips = readGrips(id);
        if (!grips) continue;
        std::vector<AcGePoint3d> tries = *grips;
        // Grips at x 0, 4 and 10 add the points 2 and 7, tried after the grips themselves.
        // Starting at 1 also makes an empty list harmless.
        for (size_t i = 1; i < grips->size(); ++i)
            tries.push_back((*grips)[i - 1] + ((*grips)[i] - (*grips)[i - 1]) / 2);
        // The pick must give back this very entity, since another one may lie at the same point.
        const auto picks = std::find_if(tries.begin(), tries.end(), [&](const AcGePoint3d& p) {
            return zk::ed::pickEntity(zk::ed::wcsToUcs(p)) == id;
        });
        // Without a pick point the entity is still selected and its grips shown, but gripAt passes
        // over it.
        if (add(id, picks != tries.end() ? std::optional(*picks) : std::nullopt)) ++added;
    }
    return added;
}

std::optional<GripSelection::Grip> GripSelection::gripAt(const AcGePoint3d& wcs) const {
    std::optional<Grip> best;
    // Serves as both the limit and the best distance so far. With an aperture of 5 and distances
    // 4, 6 and 4, the first grip lowers it to 4, the second is refused and the third replaces the
    // first, as equal distances pass.
    double bestDist = zk::ed::pickAperture();
    const AcGePoint3d at = zk::ed::wcsToUcs(wcs);
    for (const Selected& s : m_selected)
        for (size_t i = 0; s.pickWcs && i < s.grips.size(); ++i) {
            const AcGePoint3d g = zk::ed::wcsToUcs(s.grips[i]);
            const double d = std::hypot(g.x - at.x, g.y - at.y);
            if (d <= bestDist) {
                bestDist = d;
                best = Grip{s.id, static_cast<int>(i), *s.pickWcs, s.grips[i]};
            }
        }
    return best;
}

void GripSelection::refresh() {
    std::erase_if(m_selected, [](Selected& s) {
        auto grips = readGrips(s.id);
        if (!grips || s.id.isErased()) return true;
        s.grips = std::move(*grips);
        return false;
    });
}

std::vector<AcDbObjectId> GripSelection::ids() const {
    std::vector<AcDbObjectId> out;
    for (const Selected& s : m_selected) out.push_back(s.id);
    return out;
}

std::vector<AcGePoint3d> GripSelection::grips() const {
    std::vector<AcGePoint3d> out;
    for (const Selected& s : m_selected) out.insert(out.end(), s.grips.begin(), s.grips.end());
    return out;
}

std::vector<std::wstring> GripSelection::editLines(const Grip& grip) {
    return {L"GRIPEDIT", clickedPointLine(grip.pickWcs), clickedPointLine(grip.gripWcs)};
}

std::unique_ptr<AcDbEntity> GripSelection::movedCopy(const Grip& grip, const AcGePoint3d& toWcs) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, grip.id, AcDb::kForRead) != Acad::eOk) return nullptr;
    // The clone is taken while the entity is open and belongs to the caller; the entity in the
    // drawing is only read.
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(ent->clone()));
    ent->close();
    AcDbIntArray indices;
    indices.append(grip.index);
    // The grip moves by an offset, not to a position: from (2,3) to (5,7) it is (3,4). The index
    // holds because readGrips keeps the order of getGripPoints.
    if (!copy || copy->moveGripPointsAt(indices, toWcs - grip.gripWcs) != Acad::eOk) return nullptr;
    return copy;
}

}  // namespace zk::gui
