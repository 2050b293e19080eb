/*
 * Keeps undo steps as groups of records, one group for a command. Changes are recorded with a
 * snapshot and creations without one, and both are ignored while no group is open. undoLast closes
 * an open group, takes the last one off the stack and puts its objects back.
 */
#include "db/UndoManager.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObject.h"
#include "db/BinaryFiler.h"
#include "db/DbStub.h"
#include "db/ObjectAccess.h"

namespace zk::db {

void UndoManager::beginGroup(std::wstring name) {
    if (m_open) endGroup();
    m_groups.push_back({std::move(name), {}});
    m_open = true;
    ++m_serial;
}

void UndoManager::endGroup() {
    if (!m_open) return;
    m_open = false;
    ++m_serial;
    // A command that changed nothing leaves no step to undo.
    if (!m_groups.empty() && m_groups.back().records.empty()) m_groups.pop_back();
}

void UndoManager::recordChange(Stub* stub, std::vector<std::uint8_t> snapshot, bool wasErased) {
    if (!m_open || m_groups.empty()) return;
    m_groups.back().records.push_back({stub, false, wasErased, std::move(snapshot)});
}

void UndoManager::recordCreate(Stub* stub) {
    if (!m_open || m_groups.empty()) return;
    m_groups.back().records.push_back({stub, true, false, {}});
}

bool UndoManager::undoLast(std::wstring* name) {
    if (m_open) endGroup();
    if (m_groups.empty()) return false;
    // No group is open by now, so changes reported during the restoring are not recorded as a new
    // step.
    Group g = std::move(m_groups.back());
    m_groups.pop_back();
    ++m_serial;
    if (name) *name = g.name;
    // Going backwards matters when an object was changed twice: the earlier snapshot is restored
    // last and wins.
    for (auto it = g.records.rbegin(); it != g.records.rend(); ++it) {
        AcDbObject* obj = it->stub->obj;
        if (obj == nullptr) continue;
        ObjectAccess::countVisit(it->stub->db);
        ObjectAccess::forceClosed(obj);
        if (it->created) {
            // An object made by the command is gone again; its id stays, erased.
            it->stub->erased = true;
        } else {
            restoreSnapshot(obj, it->snapshot);
            it->stub->erased = it->wasErased;
        }
        it->stub->db->noteChange();
        ObjectAccess::syncIndex(obj);
        it->stub->db->notifyModified(obj);
    }
    return true;
}

}  // namespace zk::db
