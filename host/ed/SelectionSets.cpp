/*
 * Keeps selection sets in one table, hands out two-word names for them, and walks or erases
 * entities by name. The second word separates the two sorts of name: kSetTag marks a set, 0 an
 * entity. Set names are resolved by SelectionSetTable::find and entity names by fromAdsName, and
 * both reject the other sort. A set stays in the table, counting towards kMaxSets, until free
 * removes it.
 */
#include <algorithm>
#include "db/AcDbEntity.h"
#include "ed/AcedSelection.h"
#include "ed/Editor.h"
#include "ed/EntityPick.h"
#include "ed/SelectionSetTable.h"

using zk::ed::SelectionSetTable;

namespace {

// Marks names of selection sets in their second word.
constexpr Adesk::LongPtr kSetTag = 0x53534554;

const std::vector<AcDbObjectId>* modelSpaceIds() { return zk::ed::spaceEntityIds(zk::ed::Editor::instance().database(), false); }

}  // namespace

namespace zk::ed {

SelectionSetTable& SelectionSetTable::instance() {
    static SelectionSetTable table;
    return table;
}

bool SelectionSetTable::create(const AcDbObjectIdArray& ids, ads_name name) {
    if (m_sets.size() >= kMaxSets) return false;
    // Keys only count up here, so the name of a freed set does not come to mean a newer one.
    const Adesk::LongPtr key = m_next++;
    m_sets.emplace(key, ids);
    name[0] = key;
    name[1] = kSetTag;
    return true;
}

AcDbObjectIdArray* SelectionSetTable::find(const ads_name name) {
    if (name == nullptr || name[1] != kSetTag) return nullptr;
    auto it = m_sets.find(name[0]);
    // The pointer leads to the stored array itself: callers change the set in place and must not
    // keep the pointer past free.
    return it == m_sets.end() ? nullptr : &it->second;
}

bool SelectionSetTable::free(const ads_name name) {
    // find also checks for null and the tag, which must happen before name[0] is used.
    if (find(name) == nullptr) return false;
    m_sets.erase(name[0]);
    return true;
}

void toAdsName(AcDbObjectId id, ads_name name) {
    name[0] = id.asOldId();
    name[1] = 0;
}

AcDbObjectId fromAdsName(const ads_name name) {
    AcDbObjectId id;
    // A null name or one with another second word leaves the id null, which callers test for.
    if (name != nullptr && name[1] == 0) id.setFromOldId(name[0]);
    return id;
}

const AcDbObjectIdArray* selectionSetEntities(const ads_name ss) { return SelectionSetTable::instance().find(ss); }

int openSelectionSetCount() { return static_cast<int>(SelectionSetTable::instance().size()); }

}  // namespace zk::ed

int acedSSFree(const ads_name sname) { return SelectionSetTable::instance().free(sname) ? RTNORM : RTERROR; }

int acedSSLength(const ads_name sname, Adesk::Int32* len) {
    const AcDbObjectIdArray* ids = SelectionSetTable::instance().find(sname);
    if (ids == nullptr) return RTERROR;
    // With a null len the call just tells whether the set exists.
    if (len) *len = static_cast<Adesk::Int32>(ids->length());
    return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres) {
    const AcDbObjectIdArray* ids = SelectionSetTable::instance().find(ss);
    if (ids == nullptr || i < 0 || i >= ids->length() || entres == nullptr) return RTERROR;
    zk::ed::toAdsName((*ids)[i], entres);
    return RTNORM;
}

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result) {
    if (result == nullptr) return RTERROR;
    const AcDbObjectId id = zk::ed::fromAdsName(ename);
    // A null ename is allowed and means no entity; a name that is given but yields no id is an
    // error.
    if (ename != nullptr && id.isNull()) return RTERROR;
    if (sname == nullptr) {
        // Without sname a new set is made, empty when ename is null too.
        AcDbObjectIdArray ids;
        if (!id.isNull()) ids.append(id);
        return SelectionSetTable::instance().create(ids, result) ? RTNORM : RTERROR;
    }
    AcDbObjectIdArray* ids = SelectionSetTable::instance().find(sname);
    if (ids == nullptr) return RTERROR;
    // Adding a member again changes nothing and still succeeds.
    if (!id.isNull() && !ids->contains(id)) ids->append(id);
    // The set was changed in place, so result repeats the name of sname and no new set is made.
    result[0] = sname[0];
    result[1] = sname[1];
    return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
    AcDbObjectIdArray* ids = SelectionSetTable::instance().find(ss);
    const AcDbObjectId id = zk::ed::fromAdsName(ename);
    if (ids == nullptr || id.isNull()) return RTERROR;
    return ids->remove(id) ? RTNORM : RTERROR;
}

int acedSSMemb(const ads_name ename, const ads_name ss) {
    const AcDbObjectIdArray* ids = SelectionSetTable::instance().find(ss);
    if (ids == nullptr) return RTERROR;
    return ids->contains(zk::ed::fromAdsName(ename)) ? RTNORM : RTERROR;
}

int acedSSSetFirst(const ads_name pset, const ads_name) {
    auto& first = zk::ed::Editor::instance().state().pickfirst;
    // Cleared before the lookup, so a null or unknown set leaves no pickfirst entities behind.
    first.clear();
    if (pset == nullptr) return RTNORM;
    const AcDbObjectIdArray* ids = SelectionSetTable::instance().find(pset);
    if (ids == nullptr) return RTERROR;
    // The ids are copied, so later changes to the set do not reach pickfirst.
    first.assign(ids->begin(), ids->end());
    return RTNORM;
}

int acedSSGetFirst(resbuf** gset, resbuf** pset) {
    if (gset) *gset = nullptr;
    if (pset == nullptr) return RTNORM;
    *pset = nullptr;
    const auto& first = zk::ed::Editor::instance().state().pickfirst;
    // Success with *pset still null means that there is no pickfirst, so callers have to test the
    // pointer as well as the code.
    if (first.empty()) return RTNORM;
    AcDbObjectIdArray ids;
    for (const auto& id : first) ids.append(id);
    resbuf* rb = acutNewRb(RTPICKS);
    // Each call that gets here makes a new set, whose name travels in the RTPICKS item; freeing
    // the set is separate from releasing that item.
    if (!SelectionSetTable::instance().create(ids, rb->resval.rlname)) {
        acutRelRb(rb);
        return RTERROR;
    }
    *pset = rb;
    return RTNORM;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const ads_name objName) {
    objId = zk::ed::fromAdsName(objName);
    return objId.isNull() ? Acad::eInvalidAdsName : Acad::eOk;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& objName, AcDbObjectId objId) {
    if (objId.isNull()) return Acad::eNullObjectId;
    zk::ed::toAdsName(objId, objName);
    return Acad::eOk;
}

int acdbEntDel(const ads_name ent) {
    const AcDbObjectId id = zk::ed::fromAdsName(ent);
    if (id.isNull()) return RTERROR;
    AcDbEntity* e = nullptr;
    // The last argument lets an erased entity be opened too, without which a second call could not
    // bring it back.
    if (acdbOpenAcDbEntity(e, id, AcDb::kForWrite, true) != Acad::eOk) return RTERROR;
    // Flips the state: a live entity is erased, an erased one restored.
    const Acad::ErrorStatus es = e->erase(!e->isErased());
    e->close();
    return es == Acad::eOk ? RTNORM : RTERROR;
}

int acdbEntLast(ads_name result) {
    const std::vector<AcDbObjectId>* ids = modelSpaceIds();
    if (ids == nullptr || result == nullptr) return RTERROR;
    // Erased entities keep their place in the list, so the search runs back from the end to the
    // first live one.
    for (auto it = ids->rbegin(); it != ids->rend(); ++it)
        if (!it->isErased()) {
            zk::ed::toAdsName(*it, result);
            return RTNORM;
        }
    return RTERROR;
}

int acdbEntNext(const ads_name ent, ads_name result) {
    const std::vector<AcDbObjectId>* ids = modelSpaceIds();
    if (ids == nullptr || result == nullptr) return RTERROR;
    auto it = ids->begin();
    if (ent != nullptr) {
        // The given entity is found by its place even when erased, so a loop may delete the
        // current entity and still ask for the next.
        it = std::find(ids->begin(), ids->end(), zk::ed::fromAdsName(ent));
        if (it == ids->end()) return RTERROR;
        ++it;
    }
    for (; it != ids->end(); ++it)
        if (!it->isErased()) {
            zk::ed::toAdsName(*it, result);
            return RTNORM;
        }
    // The end of the walk gives the same code as a bad name, so a loop simply stops on RTERROR.
    return RTERROR;
}
