// What the host's commands share: appending entities, UCS points in the world, selections,
// and editing entities with those on locked layers left alone.
#pragma once
#include <functional>
#include <string>
#include "db/AcDbObjectId.h"
#include "db/AdsCodes.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcDbDatabase;
class AcDbEntity;

namespace zk::cmd {

// The current drawing (null without a document).
AcDbDatabase* currentDatabase();

// Gives the entity the current layer, colour, line type and line weight, appends it to model
// space of the current drawing and closes it. On failure the entity is deleted and a null id
// comes back.
AcDbObjectId appendEntity(AcDbEntity* ent);
// Appends an entity that already has its properties (copies, pieces of an explosion).
AcDbObjectId appendEntityAsIs(AcDbEntity* ent);

// Copies a point into an ads point.
inline void toAds(const AcGePoint3d& p, ads_point out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

// A UCS point of a prompt in the world, and a UCS displacement as a world vector.
AcGePoint3d worldPoint(const ads_point ucsPoint);
AcGeVector3d worldVector(const ads_point fromUcs, const ads_point toUcs);
// The UCS z axis in the world (the normal of what the commands draw).
AcGeVector3d ucsNormal();

// Asks for a selection ("选择对象: " until an empty line). False when nothing was selected
// or the user cancelled.
bool selectObjects(AcDbObjectIdArray& ids);

// Asks for a selection for an edit and drops the entities on locked layers (reporting how
// many). False when nothing is left.
bool selectForEdit(AcDbObjectIdArray& ids);

// Opens each entity for write and hands it to edit; entities on locked layers are skipped
// and counted, and the count reported. Returns the number edited.
int editEntities(const AcDbObjectIdArray& ids, const std::function<void(AcDbEntity*)>& edit);
// Prints "\n%d 个对象位于锁定的图层上。" for a count above 0.
void reportLocked(int count);
// Whether the entity lies on a locked layer.
bool onLockedLayer(AcDbObjectId id);

// The whole line typed at a prompt, whatever its length; empty also when cancelled.
std::wstring askLine(const wchar_t* prompt);

// A yes/no question with a default answer; false also when the user cancelled (cancelled
// is then set).
bool askYesNo(const wchar_t* prompt, bool defaultYes, bool* cancelled = nullptr);

}  // namespace zk::cmd
