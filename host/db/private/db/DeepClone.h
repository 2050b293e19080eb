// Copies objects with everything they own, within a database or into another one.
#pragma once
#include <deque>
#include <unordered_map>
#include <vector>
#include "db/AcDbDatabase.h"

namespace zk::db {

class Cloner {
public:
    Cloner(AcDbDatabase* source, AcDbDatabase* dest) : m_src(source), m_dst(dest) {}

    // Makes a copy of the object and of what it owns (ids only until finish()).
    AcDbObjectId cloneTree(AcDbObjectId id);
    // Maps a reference (owner or pointer) of the source to one of the destination beforehand.
    void mapTo(AcDbObjectId from, AcDbObjectId to) { m_map[from] = to; }
    // Copies the fields of every clone, translating ids; clones stay open for write.
    void copyFields();
    // Closes every clone.
    void closeAll();
    AcDbObjectId lookup(AcDbObjectId id) const;
    const std::vector<AcDbObjectId>& clones() const { return m_order; }

private:
    AcDbObjectId translate(AcDbObjectId id);
    AcDbObjectId translateRecord(AcDbObjectId id, int slot);
    std::vector<AcDbObjectId> ownedIds(const AcDbObject* obj) const;

    AcDbDatabase* m_src;
    AcDbDatabase* m_dst;
    std::unordered_map<AcDbObjectId, AcDbObjectId> m_map;
    std::vector<AcDbObjectId> m_order;        // sources, in cloning order
    std::deque<AcDbObjectId> m_pendingFields; // sources whose fields are still to copy
};

}  // namespace zk::db
