#include "ed/ObjectSnap.h"
#include <cmath>
#include <cwctype>
#include <string>
#include "db/AcDbEntity.h"
#include "ed/AcedView.h"
#include "ed/Editor.h"
#include "ed/EntityPick.h"

namespace zk::ed {

std::optional<AcDb::OsnapMode> osnapOverride(std::wstring_view text) {
    if (text.size() < 3 || text.size() > 8) return std::nullopt;
    std::wstring key;
    for (wchar_t c : text.substr(0, 3)) key.push_back(static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))));
    struct Mode {
        const wchar_t* name;
        AcDb::OsnapMode mode;
    };
    static const Mode modes[] = {
        {L"END", AcDb::kOsModeEnd},  {L"MID", AcDb::kOsModeMid},  {L"CEN", AcDb::kOsModeCen},
        {L"NOD", AcDb::kOsModeNode}, {L"QUA", AcDb::kOsModeQuad}, {L"INS", AcDb::kOsModeIns},
        {L"PER", AcDb::kOsModePerp}, {L"TAN", AcDb::kOsModeTan},  {L"NEA", AcDb::kOsModeNear},
    };
    for (const Mode& m : modes)
        if (key == m.name) {
            // The rest of the word must spell on the mode's full name ("ENDP", "midpoint"...).
            for (wchar_t c : text)
                if (!std::iswalpha(static_cast<wint_t>(c))) return std::nullopt;
            return m.mode;
        }
    return std::nullopt;
}

std::optional<AcGePoint3d> snapPoint(AcDb::OsnapMode mode, const AcGePoint3d& ucsPick) {
    // The snap points of the mode of every entity within the aperture; the one nearest to the
    // pick on the display wins, wherever on its entity it lies (an end snap gives the nearer
    // end of a line that crosses the aperture).
    Editor& ed = Editor::instance();
    const AcGeMatrix3d ucsToWcs = ed.state().ucs;
    const AcGeMatrix3d toDisplay = worldToDisplay();
    const AcGePoint3d pick = ucsToWcs * ucsPick;
    const AcGePoint3d last = ucsToWcs * ed.state().lastPoint;
    const AcGePoint3d pickOnScreen = toDisplay * pick;
    std::optional<AcGePoint3d> best;
    double bestDistance = 0.0;
    for (const EntityNear& near : entitiesNear(ucsPick)) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenAcDbEntity(ent, near.id, AcDb::kForRead) != Acad::eOk) continue;
        AcGePoint3dArray points;
        AcDbIntArray geomIds;
        ent->getOsnapPoints(mode, 0, pick, last, toDisplay, points, geomIds);
        ent->close();
        for (const AcGePoint3d& p : points) {
            const AcGePoint3d s = toDisplay * p;
            const double d = std::hypot(s.x - pickOnScreen.x, s.y - pickOnScreen.y);
            if (!best || d < bestDistance) {
                bestDistance = d;
                best = p;
            }
        }
    }
    if (!best) return std::nullopt;
    return ucsToWcs.inverse() * *best;
}

}  // namespace zk::ed
