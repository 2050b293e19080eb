/*
 * Block definitions are kept as records that list their entities by id, together with the BLOCK
 * and ENDBLK objects that enclose them in files. Entities enter a record through appendAcDbEntity,
 * which first makes them resident in the database, and are walked with an iterator that can pass
 * over erased ones. In DXF the data of a definition is split: the record files its name, layout
 * and units, while the BLOCK entity reads and writes the base point, path, comments and flags on
 * behalf of its owner. The owner link from BLOCK to record must therefore be in place before those
 * groups are read.
 */
#include "db/AcDbBlockTable.h"
#include <cwctype>
#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/DbStub.h"
#include "db/FieldTable.h"
#include "db/OwnedObjects.h"
#include "db/SymbolLookup.h"

ZK_DEFINE_SYMBOL_TABLE(AcDbBlockTable, AcDbBlockTableRecord, "BLOCK_RECORD")
ACRX_DEFINE_HOST_CLASS(AcDbBlockTableRecord, AcDbSymbolTableRecord, L"BLOCK_RECORD",
                       ACRX_HOST_CTOR(AcDbBlockTableRecord))
ACRX_DEFINE_HOST_CLASS(AcDbBlockBegin, AcDbEntity, L"BLOCK", ACRX_HOST_CTOR(AcDbBlockBegin))
ACRX_DEFINE_HOST_CLASS(AcDbBlockEnd, AcDbEntity, L"ENDBLK", ACRX_HOST_CTOR(AcDbBlockEnd))

// Flags of the BLOCK group 70.
constexpr Adesk::Int16 kBlockAnonymous = 1, kBlockHasAttdefs = 2;

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;
AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;

// ---- entities ----

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* pEntity) {
    AcDbObjectId id;
    return appendAcDbEntity(id, pEntity);
}

// The record must itself be in a database and open for write. On an error outId is null and the
// entity has not been added, so it still belongs to the caller; on success the database owns it.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& outId, AcDbEntity* pEntity) {
    outId.setNull();
    if (pEntity == nullptr) return Acad::eNullEntityPointer;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (pEntity->isDatabaseResident()) return Acad::eAlreadyInDb;
    // An entity given no layer goes on the current one.
    if (pEntity->layerId().isNull()) pEntity->setLayer(db->clayer());
    Acad::ErrorStatus es = db->addAcDbObject(outId, pEntity);
    if (es != Acad::eOk) return es;
    // Observers are told of the new entity inside addAcDbObject, thus before its owner is set and
    // before it stands in the list.
    pEntity->setOwnerId(objectId());
    appendEntityId(outId);
    return Acad::eOk;
}

// Each slot remembers its position in the list: the first entity gets order 0, the next 1. The
// number is taken before the push, while the size still equals the new position. A null id takes
// up a place but has no slot to number.
void AcDbBlockTableRecord::appendEntityId(AcDbObjectId id) {
    if (!id.isNull()) id.stub()->order = static_cast<std::uint32_t>(m_entities.size());
    m_entities.push_back(id);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& it, bool atBeginning,
                                                    bool skipDeleted) const {
    // The iterator is allocated here and the caller deletes it.
    it = new AcDbBlockTableRecordIterator(m_entities, atBeginning, skipDeleted);
    return Acad::eOk;
}

// Erasing a definition erases its entities and its BLOCK and ENDBLK with it.
Acad::ErrorStatus AcDbBlockTableRecord::subErase(bool erasing) {
    // A copy is extended with the two enclosing objects; m_entities itself keeps its ids, so the
    // same set is found again when the erasing is taken back.
    std::vector<AcDbObjectId> owned = m_entities;
    owned.push_back(m_begin);
    owned.push_back(m_end);
    return zk::db::eraseOwnedObjects(owned, objectId(), erasing);
}

// A definition new to a database gets the BLOCK and ENDBLK objects that files write (one
// read from a file has them, or is given them by the reader).
Acad::ErrorStatus AcDbBlockTableRecord::subClose() {
    AcDbDatabase* db = database();
    // This runs at each close, and the test lets the objects be made only while the record has
    // neither of the two.
    if (db == nullptr || !m_begin.isNull() || !m_end.isNull()) return Acad::eOk;
    auto make = [&](AcDbEntity* ent, AcDbObjectId& slot) {
        ent->setLayer(db->layerZero());
        // When the database refuses the object it has not taken ownership, so it is deleted here
        // and the slot stays null.
        if (db->addAcDbObject(slot, ent) != Acad::eOk) {
            delete ent;
            return;
        }
        ent->setOwnerId(objectId());
        ent->close();
    };
    make(new AcDbBlockBegin(), m_begin);
    make(new AcDbBlockEnd(), m_end);
    return Acad::eOk;
}

// ---- properties ----

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& p) {
    assertWriteEnabled();
    m_origin = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setComments(const ACHAR* text) {
    assertWriteEnabled();
    m_comments = text ? text : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setPathName(const ACHAR* path) {
    assertWriteEnabled();
    m_pathName = path ? path : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setLayoutId(AcDbObjectId id) {
    assertWriteEnabled();
    m_layout = id;
    return Acad::eOk;
}

// Names are compared in folded form, so the letter case in a file does not matter.
bool AcDbBlockTableRecord::isModelSpace() const { return zk::db::foldSymbolName(name()) == L"*model_space"; }

// Model space, "*Paper_Space" and the further paper spaces "*Paper_Space0", "*Paper_Space1", ...
bool AcDbBlockTableRecord::isLayout() const {
    if (isModelSpace()) return true;
    const std::wstring folded = zk::db::foldSymbolName(name());
    const std::wstring_view paper = L"*paper_space";
    // After the prefix only digits may follow, or nothing: "*Paper_Space12" is a layout,
    // "*Paper_Space_old" is not.
    if (folded.compare(0, paper.size(), paper) != 0) return false;
    for (size_t i = paper.size(); i < folded.size(); ++i)
        if (!std::iswdigit(static_cast<wint_t>(folded[i]))) return false;
    return true;
}

// Layout names begin with an asterisk too and have to be excluded: "*U3" is anonymous,
// "*Model_Space" is not.
bool AcDbBlockTableRecord::isAnonymous() const { return !name().empty() && name()[0] == L'*' && !isLayout(); }

Adesk::Int16 AcDbBlockTableRecord::ownFlags() const {
    // The two known bits are added from the record's present state to the flags that were read.
    // For "*U3" with attribute definitions and no other flags this gives 1 | 2 = 3.
    return static_cast<Adesk::Int16>(m_blockFlags | (isAnonymous() ? kBlockAnonymous : 0) |
                                     (m_hasAttdefs ? kBlockHasAttdefs : 0));
}

void AcDbBlockTableRecord::setOwnFlags(Adesk::Int16 flags) {
    // All bits are kept, including those without a meaning here, so that they are written out
    // again.
    m_blockFlags = flags;
    m_hasAttdefs = (flags & kBlockHasAttdefs) != 0;
}

// ---- filing ----

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbSymbolTableRecord::dwgOutFields(f);
    // The count goes first and is written for undo snapshots as well; dwgInFields relies on it in
    // both cases.
    f->writeUInt32(static_cast<Adesk::UInt32>(m_entities.size()));
    // The entity list only grows (erased entities keep their place), so an undo snapshot
    // keeps its length alone: undo cuts the list back to it. Snapshots then cost the same
    // however many entities the block holds.
    if (f->filerType() != AcDb::kUndoFiler)
        for (const auto& id : m_entities) f->writeHardOwnershipId(id);
    f->writePoint3d(m_origin);
    f->writeString(m_comments);
    f->writeString(m_pathName);
    f->writeSoftPointerId(m_layout);
    f->writeHardOwnershipId(m_begin);
    f->writeHardOwnershipId(m_end);
    f->writeBool(m_hasAttdefs);
    f->writeInt16(m_blockFlags);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* f) {
    AcDbSymbolTableRecord::dwgInFields(f);
    Adesk::UInt32 n = 0;
    f->readUInt32(&n);
    if (f->filerType() == AcDb::kUndoFiler) {
        // Undo only ever shortens the list. With 5 entities now and 3 in the snapshot the last two
        // are cut off, and the order numbers of the remaining ones still hold.
        if (n < m_entities.size()) m_entities.resize(n);
    } else {
        m_entities.clear();
        // The filer's status is checked on each round, so a count larger than the data ends the
        // loop at the first failed read instead of running on to n. Going through appendEntityId
        // also numbers the slots anew.
        for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
            AcDbObjectId id;
            f->readHardOwnershipId(&id);
            appendEntityId(id);
        }
    }
    // The values carry no tags, so they have to be read in exactly the order in which dwgOutFields
    // writes them. A new field must be added at the same place in both.
    f->readPoint3d(&m_origin);
    f->readString(m_comments);
    f->readString(m_pathName);
    f->readSoftPointerId(&m_layout);
    f->readHardOwnershipId(&m_begin);
    f->readHardOwnershipId(&m_end);
    f->readBool(&m_hasAttdefs);
    f->readInt16(&m_blockFlags);
    return f->filerStatus();
}

bool AcDbBlockTableRecord::isOwnSubclassMarker(std::string_view m) const {
    return m == "AcDbBlockTableRecord" || AcDbSymbolTableRecord::isOwnSubclassMarker(m);
}

// Group 70 of a BLOCK_RECORD holds the insertion units, kept as the record's extra flags;
// the block's own flags come with its BLOCK group.
bool AcDbBlockTableRecord::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 70: setExtraFlags(static_cast<Adesk::Int16>(filer->toInt(item))); return true;
        case 340: m_layout = filer->toObjectId(item); return true;
        default: return AcDbSymbolTableRecord::dxfInGroup(filer, item);
    }
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* f) const {
    AcDbSymbolTableRecord::dxfOutFields(f);
    f->writeSubclass("AcDbBlockTableRecord");
    f->writeString(2, name());
    // A layout that is gone is left out, so the file holds no reference to an object that is not
    // written.
    if (!m_layout.isNull() && !m_layout.isErased()) f->writeObjectId(340, m_layout);
    f->writeInt(70, extraFlags());
    return f->writeKept(this, "AcDbBlockTableRecord");
}

// ---- iterator ----

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const std::vector<AcDbObjectId>& ids, bool atBeginning,
                                                           bool skipDeleted)
    : m_ids(ids) {
    start(atBeginning, skipDeleted);
}

// Moves on in the given direction to the next entity that is there, or past the end. Slots without
// an object are passed over as well: an id may exist for a handle that was referred to but never
// read.
void AcDbBlockTableRecordIterator::skip(bool forward) {
    if (!m_skipDeleted) return;
    while (!done() && (m_ids[m_pos].isErased() || m_ids[m_pos].stub()->obj == nullptr)) m_pos += forward ? 1 : -1;
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
    m_skipDeleted = skipDeleted;
    // The position is signed because walking backwards ends at -1. An empty list started from its
    // end is at -1 as well and is done at once.
    m_pos = atBeginning ? 0 : static_cast<long>(m_ids.size()) - 1;
    skip(atBeginning);
}

bool AcDbBlockTableRecordIterator::done() const { return m_pos < 0 || m_pos >= static_cast<long>(m_ids.size()); }

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
    m_skipDeleted = skipDeleted;
    // With ids A, B, C and B erased, a forward step from A goes to 1, and skip then moves on to C
    // at 2.
    m_pos += forward ? 1 : -1;
    skip(forward);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
    if (done()) return Acad::eInvalidIndex;
    id = m_ids[m_pos];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& pEntity, AcDb::OpenMode mode,
                                                          bool openErased) const {
    pEntity = nullptr;
    if (done()) return Acad::eInvalidIndex;
    return acdbOpenAcDbEntity(pEntity, m_ids[m_pos], mode, openErased);
}

// Searches the list from the front. An unknown id leaves the position unchanged, and an erased
// entity can be landed on, since skip is not called here.
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id) {
            m_pos = static_cast<long>(i);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

// ---- BLOCK and ENDBLK ----

// The definition a BLOCK or ENDBLK belongs to.
static AcDbBlockTableRecord* definitionOf(const AcDbEntity* ent) {
    const AcDbObjectId owner = ent->ownerId();
    // The object is reached through its slot without being opened, so this works whatever its open
    // state is.
    return owner.isNull() ? nullptr : AcDbBlockTableRecord::cast(owner.stub()->obj);
}

bool AcDbBlockBegin::isOwnSubclassMarker(std::string_view m) const {
    return m == "AcDbBlockBegin" || AcDbEntity::isOwnSubclassMarker(m);
}

// The definition of that name, made when missing, with this BLOCK as its beginning.
static AcDbObjectId definitionNamed(AcDbDatabase* db, const std::wstring& name, AcDbObjectId begin) {
    // The last argument asks for a lookup only; a missing record is made below, where its
    // beginning can be set first.
    AcDbObjectId id = zk::db::recordByName(db, AcDbDatabase::kBlock, name, false);
    if (auto* def = id.isNull() ? nullptr : AcDbBlockTableRecord::cast(id.stub()->obj)) {
        def->setBlockBeginId(begin);
        return id;
    }
    AcDbObjectId tableId = db ? db->blockTableId() : AcDbObjectId::kNull;
    auto* table = tableId.isNull() ? nullptr : AcDbBlockTable::cast(tableId.stub()->obj);
    if (table == nullptr || name.empty()) return AcDbObjectId::kNull;
    auto* def = new AcDbBlockTableRecord();
    def->setName(name.c_str());
    // The beginning has to be set before the record is closed: subClose makes a BLOCK and an
    // ENDBLK only for a record that has neither.
    def->setBlockBeginId(begin);
    // A record the table refuses is still owned here and must be deleted.
    if (table->add(id, def) != Acad::eOk) {
        delete def;
        return AcDbObjectId::kNull;
    }
    def->close();
    return id;
}

// The BLOCK groups are the definition's fields. A file without block records (R12) names the
// definition here: it is found, or made, by that name.
bool AcDbBlockBegin::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    const int code = item.code;
    // Only the groups that describe the definition are handled here; layer, handle and the like go
    // to the entity.
    if (code != 2 && code != 3 && code != 70 && code != 10 && code != 1 && code != 4)
        return AcDbEntity::dxfInGroup(filer, item);
    // Without an owner the name is the only way to the definition. In such a file group 2 has to
    // come before the base point, path and flags, which need the owner it sets.
    if (code == 2 && ownerId().isNull()) {
        setOwnerId(definitionNamed(filer->database(), filer->toString(item), objectId()));
        return true;
    }
    AcDbBlockTableRecord* def = definitionOf(this);
    // Without a definition there is nowhere to store the value, and the group is reported as not
    // taken.
    if (def == nullptr) return false;
    switch (code) {
        case 70: def->setOwnFlags(static_cast<Adesk::Int16>(filer->toInt(item))); break;
        case 10: def->m_origin = filer->toPoint(item); break;
        case 1: def->m_pathName = filer->toString(item); break;
        case 4: def->m_comments = filer->toString(item); break;
        case 2:
            // A definition that came from a block record learns here which BLOCK belongs to it.
            if (!objectId().isNull()) def->m_begin = objectId();
            break;
        default: break;  // the name again: the record has it
    }
    return true;
}

// The values are taken from the definition, as the entity has none of its own. The name is written
// twice, as groups 2 and 3, and comments only when there are some.
Acad::ErrorStatus AcDbBlockBegin::dxfOutFields(AcDbDxfFiler* f) const {
    AcDbEntity::dxfOutFields(f);
    f->writeSubclass("AcDbBlockBegin");
    if (const AcDbBlockTableRecord* def = definitionOf(this)) {
        f->writeString(2, def->name());
        f->writeInt(70, def->ownFlags());
        f->writePoint3d(10, def->m_origin);
        f->writeString(3, def->name());
        f->writeString(1, def->m_pathName);
        if (!def->m_comments.empty()) f->writeString(4, def->m_comments);
    }
    return f->writeKept(this, "AcDbBlockBegin");
}

namespace zk::db {
// ENDBLK has no fields beyond those of an entity, so its table holds the subclass marker alone.
template <>
struct FieldsOf<AcDbBlockEnd> {
    static constexpr FieldTable table{subclass("AcDbBlockEnd")};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbBlockEnd, AcDbEntity)

