// Sub-entities owned by a complex entity (polyline vertices, block attributes). While the
// owner is in a database they are database objects named by id, owned by the owner and not
// in any block; before that the list holds the objects themselves, and they join the
// owner's database with it (when it is closed, or when a sub-entity is appended).
#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "db/AcDbEntity.h"
#include "db/ComplexEntity.h"

namespace zk::db {

class SubentityList {
public:
    SubentityList() = default;
    ~SubentityList();
    SubentityList(const SubentityList&) = delete;
    SubentityList& operator=(const SubentityList&) = delete;

    size_t size() const { return m_pending.empty() ? m_ids.size() : m_pending.size(); }
    bool empty() const { return size() == 0; }
    bool hasPending() const { return !m_pending.empty(); }
    // The sub-entity at i, for reading without opening it; null when its object is gone.
    AcDbEntity* at(size_t i) const;
    // Its id; null while the owner is not in a database.
    AcDbObjectId idAt(size_t i) const { return m_pending.empty() ? m_ids[i] : AcDbObjectId::kNull; }
    const std::vector<AcDbObjectId>& ids() const { return m_ids; }
    void appendId(AcDbObjectId id) { m_ids.push_back(id); }
    AcDbObjectId seqEndId() const { return m_seqEnd; }
    void setSeqEndId(AcDbObjectId id) { m_seqEnd = id; }
    std::vector<std::pair<AcDbObjectId, AcDbEntity*>> items() const;

    // Appends a new sub-entity. In a database it is added there (open for write until the
    // caller closes it) and id is set; otherwise the list takes it and id is null.
    Acad::ErrorStatus append(AcDbEntity* owner, AcDbEntity* sub, AcDbObjectId* id);
    // Adds held sub-entities to the owner's database (closed), and the SEQEND when asked.
    void joinDatabase(AcDbEntity* owner, bool withSeqEnd);

    // A new list: each item keeps the old sub-entity at `keep`, or takes `fresh`. Old ones
    // not kept are erased (in a database) or deleted.
    struct Item {
        long keep = -1;
        AcDbEntity* fresh = nullptr;
    };
    void replace(AcDbEntity* owner, const std::vector<Item>& items);

    // Calls f(AcDbEntity*) on the sub-entity at i opened for write; the first error of
    // opening is returned.
    template <class F>
    Acad::ErrorStatus modifyAt(size_t i, F&& f) {
        if (!m_pending.empty()) {
            f(m_pending[i].get());
            return Acad::eOk;
        }
        AcDbEntity* ent = nullptr;
        Acad::ErrorStatus es = acdbOpenAcDbEntity(ent, m_ids[i], AcDb::kForWrite);
        if (es != Acad::eOk) return es;
        f(ent);
        ent->close();
        return Acad::eOk;
    }
    template <class F>
    Acad::ErrorStatus modifyEach(F&& f) {
        Acad::ErrorStatus first = Acad::eOk;
        for (size_t i = 0; i < size(); ++i) {
            Acad::ErrorStatus es = modifyAt(i, f);
            if (first == Acad::eOk) first = es;
        }
        return first;
    }

    // A copy (clone, copyFrom) carries copies of the sub-entities themselves, so that it is
    // complete on its own; undo snapshots, deep clones and write-blocks keep the ids (the
    // sub-entities have their own snapshots, and are cloned as owned objects).
    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
    // Erases (or unerases) the sub-entities and the SEQEND with their owner.
    Acad::ErrorStatus eraseWith(const AcDbEntity* owner, bool erasing) const;

private:
    static void adopt(AcDbEntity* owner, AcDbEntity* sub);
    std::vector<AcDbObjectId> m_ids;
    std::vector<std::unique_ptr<AcDbEntity>> m_pending;
    AcDbObjectId m_seqEnd;
};

// The complex-entity interface of an entity that keeps its sub-entities in a SubentityList.
class SubentityOwner : public ComplexEntity {
public:
    bool expectsSubentities() const override { return true; }
    void appendSubentityId(AcDbObjectId id) override { m_subs.appendId(id); }
    const std::vector<AcDbObjectId>& subentityIds() const override { return m_subs.ids(); }
    AcDbObjectId seqEndId() const override { return m_subs.seqEndId(); }
    void setSeqEndId(AcDbObjectId id) override { m_subs.setSeqEndId(id); }

protected:
    SubentityList m_subs;
};

}  // namespace zk::db
