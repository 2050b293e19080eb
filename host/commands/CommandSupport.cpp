/*
 * Gives the commands their common steps: adding entities to the drawing, turning UCS input into
 * world coordinates, selecting, editing and asking. Points come from the prompts in the UCS while
 * entities are stored in world coordinates, so input goes through the conversions here before an
 * entity is built. An editing command typically selects first and then hands the ids to the edit
 * loop, which opens and closes the objects one at a time. Entities on locked layers are skipped,
 * counted and reported in one message.
 */
#include "commands/CommandSupport.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbSymbolTables.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcedUcs.h"
#include "ed/AcutPrintf.h"
#include "ed/Editor.h"
#include "ge/AcGeAds.h"

namespace zk::cmd {

AcDbDatabase* currentDatabase() { return zk::ed::Editor::instance().database(); }

// Takes over ent in every case: it is closed once model space has accepted it and deleted
// otherwise, so the caller must not use the pointer afterwards. A null id means that nothing was
// added.
AcDbObjectId appendEntityAsIs(AcDbEntity* ent) {
    AcDbDatabase* db = currentDatabase();
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    if (db && acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) == Acad::eOk) {
        Acad::ErrorStatus es = space->appendAcDbEntity(id, ent);
        space->close();
        if (es == Acad::eOk) {
            ent->close();
            return id;
        }
    }
    delete ent;
    return AcDbObjectId();
}

// The defaults replace properties such as layer and colour, so a caller that has set its own must
// use appendEntityAsIs.
AcDbObjectId appendEntity(AcDbEntity* ent) {
    ent->setDatabaseDefaults(currentDatabase());
    return appendEntityAsIs(ent);
}

AcGePoint3d worldPoint(const ads_point ucsPoint) { return zk::ed::ucsToWcs(asPnt3d(ucsPoint)); }

// Both ends are converted before subtracting, so the UCS origin cancels out. With an unrotated UCS
// at (10,0,0), the points (1,0,0) and (3,0,0) become 11 and 13 in x, and the result is (2,0,0).
AcGeVector3d worldVector(const ads_point fromUcs, const ads_point toUcs) {
    return worldPoint(toUcs) - worldPoint(fromUcs);
}

AcGeVector3d ucsNormal() {
    AcGeMatrix3d ucs;
    acedGetCurrentUCS(ucs);
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    ucs.getCoordSystem(origin, x, y, z);
    return z.normal();
}

bool selectObjects(AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    ads_name ss;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return false;
    Adesk::Int32 n = 0;
    acedSSLength(ss, &n);
    for (Adesk::Int32 i = 0; i < n; ++i) {
        ads_name ent;
        if (acedSSName(ss, i, ent) == RTNORM) ids.append(zk::ed::fromAdsName(ent));
    }
    // The ids are already copied, so the selection set can be released before returning.
    acedSSFree(ss);
    return !ids.isEmpty();
}

bool selectForEdit(AcDbObjectIdArray& ids) {
    if (!selectObjects(ids)) return false;
    AcDbObjectIdArray editable;
    int locked = 0;
    for (const AcDbObjectId& id : ids) {
        // Filtering happens before the command asks for anything more, so its later prompts
        // concern just what can be changed.
        if (onLockedLayer(id))
            ++locked;
        else
            editable.append(id);
    }
    reportLocked(locked);
    ids = editable;
    return !ids.isEmpty();
}

// The callback gets the entity open for write and must leave closing it to this loop. The result
// counts the entities handed to the callback, whether or not its change worked.
int editEntities(const AcDbObjectIdArray& ids, const std::function<void(AcDbEntity*)>& edit) {
    int edited = 0, locked = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* ent = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(ent, id, AcDb::kForWrite);
        if (es == Acad::eOnLockedLayer) {
            ++locked;
            continue;
        }
        if (es != Acad::eOk) continue;
        edit(ent);
        ent->close();
        ++edited;
    }
    reportLocked(locked);
    return edited;
}

void reportLocked(int count) {
    if (count > 0) acutPrintf(L"\n%d 个对象位于锁定的图层上。", count);
}

bool onLockedLayer(AcDbObjectId id) {
    AcDbEntity* ent = nullptr;
    // Opened for read, since opening for write is what a locked layer refuses. An object that
    // cannot be opened counts as not locked; editEntities then passes over it if it still fails to
    // open.
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return false;
    AcDbObjectId layerId = ent->layerId();
    ent->close();
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
    bool locked = layer->isLocked();
    layer->close();
    return locked;
}

std::wstring askLine(const wchar_t* prompt) {
    std::wstring answer;
    // The status is dropped, so callers cannot tell a cancel from an empty answer. One that must,
    // as saveAs does, calls getString itself.
    zk::ed::getString(1, prompt, answer);
    return answer;
}

bool askYesNo(const wchar_t* prompt, bool defaultYes, bool* cancelled) {
    if (cancelled) *cancelled = false;
    ACHAR answer[16] = {};
    acedInitGet(0, L"Yes No");
    int rc = acedGetKword(prompt, answer, 16);
    if (rc == RTCAN) {
        if (cancelled) *cancelled = true;
        return false;
    }
    // Enter lands here and takes the default. Cancel was handled above, so it yields false even
    // when the default is yes.
    if (rc != RTNORM) return defaultYes;
    return answer[0] == L'Y';
}

}  // namespace zk::cmd
