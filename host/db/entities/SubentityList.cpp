/*
 * Holds the subentities of an owner in one of two states. While the owner has no database they are
 * owned pointers in m_pending; joinDatabase later hands them to the database and from then on only
 * their ids are held, along with a sequence end. Access, replacement and filing look at which
 * state applies. Copy filing writes whole subentities and so reads back into the pending state,
 * which needs a joinDatabase afterwards.
 */
#include "db/entities/SubentityList.h"
#include <string>
#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/DbStub.h"
#include "db/OwnedObjects.h"
#include "db/entities/AcDbSequenceEnd.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"

namespace zk::db {

SubentityList::~SubentityList() = default;

AcDbEntity* SubentityList::at(size_t i) const {
    if (!m_pending.empty()) return m_pending[i].get();
    // The object is taken straight from the stub without opening it, so the result is null when
    // the stub has no object at hand.
    Stub* s = m_ids[i].stub();
    return s ? AcDbEntity::cast(s->obj) : nullptr;
}

std::vector<std::pair<AcDbObjectId, AcDbEntity*>> SubentityList::items() const {
    std::vector<std::pair<AcDbObjectId, AcDbEntity*>> out;
    out.reserve(size());
    for (size_t i = 0; i < size(); ++i) out.emplace_back(idAt(i), at(i));
    return out;
}

void SubentityList::adopt(AcDbEntity* owner, AcDbEntity* sub) {
    sub->setOwnerId(owner->objectId());
    // A null layer marks a subentity whose properties were not set; one with a layer keeps its
    // own.
    if (sub->layerId().isNull()) sub->setPropertiesFrom(owner);
}

// Without a database the list takes ownership of sub and the returned id stays null. With one, sub
// is left open for the caller to close, and if adding fails the caller still owns it.
Acad::ErrorStatus SubentityList::append(AcDbEntity* owner, AcDbEntity* sub, AcDbObjectId* id) {
    if (id) id->setNull();
    if (sub == nullptr) return Acad::eNullEntityPointer;
    if (sub->isDatabaseResident()) return Acad::eAlreadyInDb;
    AcDbDatabase* db = owner->database();
    if (db == nullptr) {
        m_pending.emplace_back(sub);
        return Acad::eOk;
    }
    // Pending subentities go in first, so the new one lands behind them and the order is kept.
    joinDatabase(owner, true);
    AcDbObjectId newId;
    Acad::ErrorStatus es = db->addAcDbObject(newId, sub);
    if (es != Acad::eOk) return es;
    adopt(owner, sub);
    m_ids.push_back(newId);
    if (id) *id = newId;
    return Acad::eOk;
}

void SubentityList::joinDatabase(AcDbEntity* owner, bool withSeqEnd) {
    AcDbDatabase* db = owner->database();
    if (db == nullptr) return;
    for (auto& held : m_pending) {
        AcDbEntity* sub = held.release();
        AcDbObjectId id;
        if (db->addAcDbObject(id, sub) != Acad::eOk) {
            // The pointer was already released from its holder, so a refused subentity has to be
            // deleted here; it drops out of the list.
            delete sub;
            continue;
        }
        adopt(owner, sub);
        sub->close();
        m_ids.push_back(id);
    }
    m_pending.clear();
    // The null test makes repeated calls harmless: append comes through here each time, but a
    // second sequence end is not added.
    if (withSeqEnd && m_seqEnd.isNull()) {
        auto* end = new AcDbSequenceEnd();
        if (db->addAcDbObject(m_seqEnd, end) != Acad::eOk) {
            delete end;
            return;
        }
        adopt(owner, end);
        end->close();
    }
}

// The new list follows the order of items: a fresh pointer passes into the list's ownership, and a
// keep index refers to the position before the call. Entries with neither a fresh pointer nor a
// keep index in range are skipped.
void SubentityList::replace(AcDbEntity* owner, const std::vector<Item>& items) {
    const size_t oldCount = size();
    std::vector<bool> kept(oldCount, false);
    for (const Item& it : items)
        if (it.keep >= 0 && static_cast<size_t>(it.keep) < oldCount) kept[static_cast<size_t>(it.keep)] = true;

    if (!m_pending.empty() || owner->database() == nullptr) {
        std::vector<std::unique_ptr<AcDbEntity>> next;
        next.reserve(items.size());
        for (const Item& it : items) {
            if (it.fresh) next.emplace_back(it.fresh);
            else if (it.keep >= 0 && static_cast<size_t>(it.keep) < m_pending.size())
                next.push_back(std::move(m_pending[static_cast<size_t>(it.keep)]));
        }
        m_pending = std::move(next);  // the ones not kept are deleted here
        return;
    }
    AcDbDatabase* db = owner->database();
    std::vector<AcDbObjectId> next;
    next.reserve(items.size());
    for (const Item& it : items) {
        if (it.fresh) {
            AcDbObjectId id;
            if (db->addAcDbObject(id, it.fresh) != Acad::eOk) {
                delete it.fresh;
                continue;
            }
            adopt(owner, it.fresh);
            it.fresh->close();
            next.push_back(id);
        } else if (it.keep >= 0 && static_cast<size_t>(it.keep) < oldCount) {
            next.push_back(m_ids[static_cast<size_t>(it.keep)]);
        }
    }
    // Needs the old ids, so it must run before m_ids is overwritten below.
    for (size_t i = 0; i < oldCount; ++i) {
        if (kept[i]) continue;
        AcDbObject* obj = nullptr;
        if (acdbOpenObject(obj, m_ids[i], AcDb::kForWrite) == Acad::eOk) {
            obj->erase();
            obj->close();
        }
    }
    m_ids = std::move(next);
}

Acad::ErrorStatus SubentityList::eraseWith(const AcDbEntity* owner, bool erasing) const {
    // The sequence end is not in m_ids but has to be erased and restored together with the
    // subentities.
    std::vector<AcDbObjectId> owned = m_ids;
    owned.push_back(m_seqEnd);
    return eraseOwnedObjects(owned, owner->objectId(), erasing);
}

Acad::ErrorStatus SubentityList::dwgOut(AcDbDwgFiler* f) const {
    const bool copies = f->filerType() == AcDb::kCopyFiler;
    // Tells dwgIn which of the two layouts follows, ids or whole subentities.
    f->writeBool(copies);
    if (!copies) {
        f->writeUInt32(static_cast<Adesk::UInt32>(m_ids.size()));
        for (const auto& id : m_ids) f->writeHardOwnershipId(id);
        f->writeHardOwnershipId(m_seqEnd);
        return f->filerStatus();
    }
    std::vector<const AcDbEntity*> subs;
    // Null entries are dropped before counting, so the count matches the records written.
    for (size_t i = 0; i < size(); ++i)
        if (const AcDbEntity* e = at(i)) subs.push_back(e);
    f->writeUInt32(static_cast<Adesk::UInt32>(subs.size()));
    for (const AcDbEntity* e : subs) {
        // The class name goes ahead of the fields because dwgIn must create the object before it
        // can read into it.
        f->writeString(e->isA()->name());
        e->dwgOutFields(f);
    }
    return f->filerStatus();
}

Acad::ErrorStatus SubentityList::dwgIn(AcDbDwgFiler* f) {
    bool copies = false;
    f->readBool(&copies);
    Adesk::UInt32 n = 0;
    f->readUInt32(&n);
    m_pending.clear();
    m_ids.clear();
    m_seqEnd.setNull();
    if (!copies) {
        for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
            AcDbObjectId id;
            f->readHardOwnershipId(&id);
            m_ids.push_back(id);
        }
        f->readHardOwnershipId(&m_seqEnd);
        return f->filerStatus();
    }
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
        std::wstring className;
        f->readString(className);
        auto* cls = static_cast<AcRxClass*>(acrxClassDictionary()->at(className.c_str()));
        AcRxObject* made = cls ? cls->create() : nullptr;
        AcDbEntity* sub = AcDbEntity::cast(made);
        // With an unknown class the length of its fields is unknown too, so the following records
        // cannot be found and reading stops with an error.
        if (sub == nullptr) {
            delete made;
            f->setFilerStatus(Acad::eFilerError);
            break;
        }
        sub->dwgInFields(f);
        m_pending.emplace_back(sub);
    }
    return f->filerStatus();
}

}  // namespace zk::db
