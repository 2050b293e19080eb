/*
 * Copies object trees within one database or into another in two passes. cloneTree first creates
 * blank copies and records each source and copy in m_map; copyFields then streams every source's
 * fields through a BinaryFiler into its copy, passing each id through translate. The split lets an
 * object refer to another whose copy is made later. The database methods set up the owner mapping
 * or the root tables, run both passes, attach the results and close the copies last.
 */
#include "db/DeepClone.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbEntity.h"
#include "db/AcDbSymbolTables.h"
#include "db/BinaryFiler.h"
#include "db/ComplexEntity.h"
#include "db/DbStub.h"
#include "db/ObjectAccess.h"
#include "db/SymbolLookup.h"

namespace zk::db {

// The result may hold null ids, for example when there is no extension dictionary; cloneTree turns
// those into null without copying.
std::vector<AcDbObjectId> Cloner::ownedIds(const AcDbObject* obj) const {
    std::vector<AcDbObjectId> out;
    if (auto* table = AcDbSymbolTable::cast(obj)) out = table->recordIds();
    if (auto* block = AcDbBlockTableRecord::cast(obj)) {
        out = block->entityIds();
        out.push_back(block->blockBeginId());
        out.push_back(block->blockEndId());
    }
    if (auto* dict = AcDbDictionary::cast(obj))
        for (const auto& e : dict->entries()) out.push_back(e.id);
    if (auto* complex = dynamic_cast<const ComplexEntity*>(obj)) {
        out.insert(out.end(), complex->subentityIds().begin(), complex->subentityIds().end());
        out.push_back(complex->seqEndId());
    }
    out.push_back(obj->extensionDictionary());
    return out;
}

AcDbObjectId Cloner::cloneTree(AcDbObjectId id) {
    if (id.isNull() || id.stub()->obj == nullptr || id.isErased()) return AcDbObjectId::kNull;
    auto found = m_map.find(id);
    // An id already mapped is not copied again, so an object reached by two paths gets one copy.
    if (found != m_map.end()) return found->second;
    AcDbObject* src = id.stub()->obj;
    auto* copy = AcDbObject::cast(src->isA()->create());
    if (copy == nullptr) return AcDbObjectId::kNull;
    AcDbObjectId copyId;
    m_dst->addAcDbObject(copyId, copy);
    // The mapping must exist before the children are visited: a child that leads back here then
    // finds this copy instead of recursing forever.
    m_map[id] = copyId;
    m_order.push_back(id);
    m_pendingFields.push_back(id);
    for (AcDbObjectId child : ownedIds(src)) cloneTree(child);
    return copyId;
}

AcDbObjectId Cloner::lookup(AcDbObjectId id) const {
    auto it = m_map.find(id);
    return it == m_map.end() ? AcDbObjectId::kNull : it->second;
}

// A record of another database: the destination's record of the same name, copied when missing.
AcDbObjectId Cloner::translateRecord(AcDbObjectId id, int slot) {
    auto tslot = static_cast<AcDbDatabase::TableSlot>(slot);
    std::wstring name = recordName(id);
    AcDbObjectId existing = recordByName(m_dst, tslot, name, false);
    // A record of the same name wins over the source's: the destination keeps its own definition,
    // and references are merely redirected to it.
    if (!existing.isNull()) {
        m_map[id] = existing;
        return existing;
    }
    AcDbObjectId copy = cloneTree(id);
    AcDbObjectId tableId = m_dst->tableId(tslot);
    if (!copy.isNull() && !tableId.isNull()) {
        if (auto* table = AcDbSymbolTable::cast(tableId.stub()->obj)) table->appendRecordId(copy);
        // The copied record still names the source table as its owner; this entry turns that into
        // the destination's table when its fields are copied.
        m_map[id.stub()->obj->ownerId()] = tableId;
    }
    return copy;
}

AcDbObjectId Cloner::translate(AcDbObjectId id) {
    if (id.isNull()) return id;
    auto it = m_map.find(id);
    if (it != m_map.end()) return it->second;
    // This comes after the map lookup, so references among the copied objects move to the copies
    // while those to anything else, such as a shared layer, keep their target.
    if (m_src == m_dst) return id;  // references within one database stay as they are
    if (id.database() != m_src || id.stub()->obj == nullptr) return AcDbObjectId::kNull;
    const AcDbObject* obj = id.stub()->obj;
    for (int slot = 0; slot < AcDbDatabase::kTableCount; ++slot) {
        auto tslot = static_cast<AcDbDatabase::TableSlot>(slot);
        if (id == m_src->tableId(tslot)) return m_dst->tableId(tslot);
        // Only records that are referred to reach this point, so a copy into another database
        // brings along just the named records it needs.
        if (AcDbSymbolTableRecord::cast(obj) && obj->ownerId() == m_src->tableId(tslot))
            return translateRecord(id, slot);
    }
    if (id == m_src->namedObjectsDictionaryId()) return m_dst->namedObjectsDictionaryId();
    return AcDbObjectId::kNull;  // an object that is not copied
}

void Cloner::copyFields() {
    // translate can call cloneTree while fields are being read, which adds to this queue. Testing
    // for empty on each round picks up those late copies too.
    while (!m_pendingFields.empty()) {
        AcDbObjectId srcId = m_pendingFields.front();
        m_pendingFields.pop_front();
        AcDbObject* src = srcId.stub()->obj;
        AcDbObject* dst = m_map[srcId].stub()->obj;
        BinaryFiler filer(m_src == m_dst ? AcDb::kDeepCloneFiler : AcDb::kWblockCloneFiler);
        src->dwgOutFields(&filer);
        // The same buffer is written and then read, so it must go back to the start. The
        // translator has to be in place before dwgInFields, because ids are replaced as they are
        // read.
        filer.rewind();
        filer.setDatabase(m_dst);
        filer.setIdTranslator([this](AcDbObjectId id) { return translate(id); });
        dst->dwgInFields(&filer);
    }
}

void Cloner::closeAll() {
    for (AcDbObjectId srcId : m_order) {
        AcDbObjectId dstId = m_map[srcId];
        if (AcDbObject* o = dstId.stub()->obj; o && o->isWriteEnabled()) o->close();
    }
}

}  // namespace zk::db

using zk::db::Cloner;

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                 AcDbIdMapping& idMap, bool) {
    auto* block = owner.isNull() ? nullptr : AcDbBlockTableRecord::cast(owner.stub()->obj);
    if (block == nullptr || owner.database() != this) return Acad::eInvalidOwnerObject;
    Cloner cloner(this, this);
    std::vector<AcDbObjectId> primaries;
    // All ids are checked before the first copy is made, so a wrong one returns with nothing added
    // to the database.
    for (const AcDbObjectId& id : objectIds) {
        if (id.database() != this || id.stub()->obj == nullptr) return Acad::eWrongDatabase;
        cloner.mapTo(id.stub()->obj->ownerId(), owner);
    }
    for (const AcDbObjectId& id : objectIds) {
        AcDbObjectId copy = cloner.cloneTree(id);
        if (!copy.isNull()) primaries.push_back(copy);
        idMap.assign({id, copy, true, true, true});
    }
    cloner.copyFields();
    // Objects copied along with the requested ones join the map here with the primary flag false;
    // the requested ones were entered above with it true.
    for (AcDbObjectId srcId : cloner.clones())
        if (idMap.lookup(srcId).isNull()) idMap.assign({srcId, cloner.lookup(srcId), true, false, true});
    for (const AcDbObjectId& id : primaries) block->appendEntityId(id);
    idMap.setDestDb(this);
    cloner.closeAll();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& pOutputDb, const AcDbObjectIdArray& outObjIds,
                                       const AcGePoint3d& basePoint) {
    pOutputDb = nullptr;
    // Until release() the unique_ptr owns the new database, so an early return destroys it and
    // leaves pOutputDb null.
    auto out = std::make_unique<AcDbDatabase>(true);
    Cloner cloner(this, out.get());
    for (const AcDbObjectId& id : outObjIds) {
        if (id.database() != this || id.stub()->obj == nullptr) return Acad::eWrongDatabase;
        cloner.mapTo(id.stub()->obj->ownerId(), out->modelSpaceId());
    }
    std::vector<AcDbObjectId> primaries;
    for (const AcDbObjectId& id : outObjIds) {
        AcDbObjectId copy = cloner.cloneTree(id);
        if (!copy.isNull()) primaries.push_back(copy);
    }
    cloner.copyFields();
    auto* space = AcDbBlockTableRecord::cast(out->modelSpaceId().stub()->obj);
    // Moves basePoint to the origin: with a base of (100, 50, 0) an entity at (110, 50, 0) ends at
    // (10, 0, 0). This must follow copyFields, as the copies have no geometry before it.
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGePoint3d::kOrigin - basePoint);
    for (const AcDbObjectId& id : primaries) {
        space->appendEntityId(id);
        if (auto* ent = AcDbEntity::cast(id.stub()->obj); ent && !basePoint.isEqualTo(AcGePoint3d::kOrigin))
            ent->transformBy(move);
    }
    for (const char* var : {"$INSUNITS", "$MEASUREMENT", "$LUNITS", "$LUPREC", "$AUNITS"})
        if (const auto* v = m_header.find(var)) out->m_header.set(var, v->groups);
    cloner.closeAll();
    pOutputDb = out.release();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& pOutputDb) {
    pOutputDb = nullptr;
    auto out = std::make_unique<AcDbDatabase>(false);
    Cloner cloner(this, out.get());
    for (int slot = 0; slot < kTableCount; ++slot) {
        AcDbObjectId copy = cloner.cloneTree(m_tables[slot]);
        out->m_tables[slot] = copy;
    }
    out->m_namedDict = cloner.cloneTree(m_namedDict);
    cloner.copyFields();
    // The spaces are looked up, not cloned: their block records were already copied as children of
    // the block table.
    out->m_modelSpace = cloner.lookup(m_modelSpace);
    out->m_paperSpace = cloner.lookup(m_paperSpace);
    out->m_header = m_header;
    cloner.closeAll();
    out->ensureStandardContents();
    pOutputDb = out.release();
    return Acad::eOk;
}
