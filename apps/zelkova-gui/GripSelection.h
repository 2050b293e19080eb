// The entities picked at the command prompt and their grips: a click on an entity or a window
// adds to it, a click on a grip edits through GRIPEDIT, Esc clears it.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

class AcDbEntity;

namespace zk::gui {

class GripSelection {
public:
    struct Selected {
        AcDbObjectId id;
        std::optional<AcGePoint3d> pickWcs;  // a point that picks it (none: its grips do not edit)
        std::vector<AcGePoint3d> grips;    // WCS
    };
    struct Grip {
        AcDbObjectId id;
        int index;
        AcGePoint3d pickWcs, gripWcs;
    };

    // Adds the entity under the point (WCS); false when none is there.
    bool pickAt(const AcGePoint3d& wcs);
    // Adds the entities in the window of two corners (WCS): crossing when the second is left
    // of the first on the screen. The number added.
    int pickWindow(const AcGePoint3d& first, const AcGePoint3d& second);
    // The grip within the pick aperture of the point (WCS), the nearest one of an entity that
    // GRIPEDIT can pick again.
    std::optional<Grip> gripAt(const AcGePoint3d& wcs) const;
    // The grips read again (after an edit or undo); entities gone are dropped.
    void refresh();
    void clear() { m_selected.clear(); }
    bool empty() const { return m_selected.empty(); }
    const std::vector<Selected>& selected() const { return m_selected; }
    std::vector<AcDbObjectId> ids() const;
    std::vector<AcGePoint3d> grips() const;

    // The lines that run GRIPEDIT on the grip up to its new place.
    static std::vector<std::wstring> editLines(const Grip& grip);
    // A copy of the entity with the grip moved to the point (WCS), for the preview; null if
    // the entity cannot be read or its grip not moved.
    static std::unique_ptr<AcDbEntity> movedCopy(const Grip& grip, const AcGePoint3d& toWcs);

private:
    bool add(AcDbObjectId id, std::optional<AcGePoint3d> pickWcs);
    std::vector<Selected> m_selected;
};

}  // namespace zk::gui
