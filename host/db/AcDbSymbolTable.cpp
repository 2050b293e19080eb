/*
 * Keeps named records in a table, finds them by name without regard to case, and files tables and
 * records in DWG and DXF. A table holds its record ids in order in m_records, which is what gets
 * filed, with a name index beside it that is rebuilt at the first lookup after it was marked
 * stale. Renaming a record, or reading its name, marks the owning table's index stale through the
 * owner id and raises a shared counter of name changes. Nothing here does so when a record is
 * erased, so lookups test that a hit is still live. Iterators walk the ids in table order, either
 * way.
 */
#include "db/AcDbSymbolTable.h"
#include <cwctype>
#include "base/AcutString.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/DbStub.h"

ACRX_DEFINE_HOST_CLASS(AcDbSymbolTableRecord, AcDbObject, L"", nullptr)
ACRX_DEFINE_HOST_CLASS(AcDbSymbolTable, AcDbObject, L"TABLE", nullptr)

namespace zk::db {
// Folds one wchar_t at a time with towlower, so the length stays the same and the result follows
// the current C locale. Index keys and the names looked up must both pass through here, or "WALLS"
// and "Walls" would not meet.
std::wstring foldSymbolName(std::wstring_view name) {
    std::wstring out(name);
    for (auto& c : out) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return out;
}
// Returned by reference so that callers can both read and raise it. A result worked out from names
// can be stored with the number it was made at and is out of date once the two differ.
std::uint64_t& symbolNameGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}
}  // namespace zk::db

// ---- records ----

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& pName) const {
    // A copy, which the caller owns and releases with acutDelString.
    pName = acutNewString(m_name.c_str());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& pName) const {
    // Points into the record itself, so it is good only until the name changes or the record is
    // destroyed.
    pName = m_name.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* pName) {
    if (pName == nullptr || pName[0] == 0) return Acad::eInvalidInput;
    m_name = pName;
    nameChanged();
    return Acad::eOk;
}

// The table that owns the record indexes it by name; a record not in a table yet has none.
void AcDbSymbolTableRecord::nameChanged() const {
    // Counted before the owner is looked at, so the change shows even for a record outside any
    // table.
    ++zk::db::symbolNameGeneration();
    const AcDbObjectId owner = ownerId();
    if (owner.isNull() || owner.stub()->obj == nullptr) return;
    // The index is marked stale, not rebuilt, so a long run of renames costs one rebuild at the
    // next lookup.
    if (const auto* table = AcDbSymbolTable::cast(owner.stub()->obj)) table->invalidateNameIndex();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbObject::dwgOutFields(f);
    f->writeString(m_name);
    f->writeInt16(m_flags);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* f) {
    AcDbObject::dwgInFields(f);
    f->readString(m_name);
    // The flags are read raw, without setOwnFlags(): classes that model some of the bits file
    // those as separate fields.
    f->readInt16(&m_flags);
    nameChanged();
    return f->filerStatus();
}

bool AcDbSymbolTableRecord::isOwnSubclassMarker(std::string_view m) const { return m == "AcDbSymbolTableRecord"; }

bool AcDbSymbolTableRecord::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 2:
            m_name = filer->toString(item);
            nameChanged();
            return true;
        case 70: {
            auto flags = static_cast<Adesk::Int16>(filer->toInt(item));
            // The record class picks out its own bits, while m_flags keeps the whole value so that
            // the other bits can be written back. A layer reading 68 becomes locked (4), and the
            // 64 survives in m_flags.
            setOwnFlags(flags);
            m_flags = flags;
            return true;
        }
        default:
            return AcDbObject::dxfInGroup(filer, item);
    }
}

// Writes the common part; the record class writes its own marker, name and flags.
Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeSubclass("AcDbSymbolTableRecord");
    return filer->writeKept(this, "AcDbSymbolTableRecord");
}

// ---- tables ----

static bool isLive(AcDbObjectId id) { return !id.isErased() && id.stub()->obj != nullptr; }

void AcDbSymbolTable::indexRecord(AcDbObjectId id) const {
    // A record whose object is not in memory has no name to read yet, so it stays out of the
    // index.
    const auto* rec = id.stub()->obj ? AcDbSymbolTableRecord::cast(id.stub()->obj) : nullptr;
    if (rec == nullptr) return;
    auto [it, added] = m_index.try_emplace(zk::db::foldSymbolName(rec->name()), id);
    // When two records share a folded name, a live one beats an erased one whatever their order,
    // and between equals the later one wins. Lookups can thus trust an entry that is live, and
    // need the slow search only when it is not.
    if (!added && (isLive(id) || !isLive(it->second))) it->second = id;
}

const std::unordered_map<std::wstring, AcDbObjectId>& AcDbSymbolTable::nameIndex() const {
    // Methods that need m_index call this first. Erased records are indexed too, which lets
    // getAt() find them on request.
    if (!m_indexCurrent) {
        m_index.clear();
        for (const auto& id : m_records) indexRecord(id);
        m_indexCurrent = true;
    }
    return m_index;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErased) const {
    recordId.setNull();
    if (entryName == nullptr) return Acad::eInvalidInput;
    const std::wstring key = zk::db::foldSymbolName(entryName);
    nameIndex();
    auto it = m_index.find(key);
    // A missing key settles the matter even when erased records are wanted, since those have keys
    // as well.
    if (it == m_index.end()) return Acad::eKeyNotFound;
    if (isLive(it->second)) {
        recordId = it->second;
        return Acad::eOk;
    }
    // Records erased or brought back since the index was built: the live one of the name, else
    // (when asked for) the last erased one.
    AcDbObjectId erased;
    // Say records 1 and 2 share a name, the entry points to 2, and then 2 is erased and 1 brought
    // back. The walk from the end notes 2 as erased, reaches 1, returns it and repairs the entry,
    // so the next lookup is direct.
    for (auto rit = m_records.rbegin(); rit != m_records.rend(); ++rit) {
        const auto* rec = rit->stub()->obj ? AcDbSymbolTableRecord::cast(rit->stub()->obj) : nullptr;
        if (rec == nullptr || zk::db::foldSymbolName(rec->name()) != key) continue;
        if (isLive(*rit)) {
            it->second = recordId = *rit;
            return Acad::eOk;
        }
        if (erased.isNull()) erased = *rit;
    }
    if (!getErased || erased.isNull()) return Acad::eKeyNotFound;
    recordId = erased;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& pRec,
                                         AcDb::OpenMode mode, bool openErased) const {
    pRec = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(entryName, id, openErased);
    if (es != Acad::eOk) return es;
    return acdbOpenObject(pRec, id, mode, openErased);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
    // Compares ids one by one, so the cost grows with the table; an erased record counts as
    // absent.
    for (const auto& r : m_records)
        if (r == id) return !id.isErased();
    return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* pRecord) {
    AcDbObjectId id;
    return add(id, pRecord);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* pRecord) {
    if (pRecord == nullptr) return Acad::eNullObjectPointer;
    if (!acceptsRecord(pRecord)) return Acad::eWrongObjectType;
    if (pRecord->name().empty()) return Acad::eInvalidSymbolTableName;
    // The checks run before the database is touched, so a refused record has been neither given an
    // id nor listed.
    if (has(pRecord->name().c_str())) return Acad::eDuplicateRecordName;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNoDatabase;
    Acad::ErrorStatus es = db->addAcDbObject(recordId, pRecord);
    if (es != Acad::eOk) return es;
    // nameChanged() finds its table through this owner id; without it a later rename would leave
    // the index stale.
    pRecord->setOwnerId(objectId());
    m_records.push_back(recordId);
    // A stale index is left alone, because the next rebuild takes in the new id from m_records
    // anyway.
    if (m_indexCurrent) indexRecord(recordId);
    ++zk::db::symbolNameGeneration();
    return Acad::eOk;
}

// Lists an id with none of the checks of add() and without setting the owner, so both are up to
// the caller.
void AcDbSymbolTable::appendRecordId(AcDbObjectId id) {
    m_records.push_back(id);
    if (m_indexCurrent) indexRecord(id);
    ++zk::db::symbolNameGeneration();
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& it, bool atBeginning, bool skipDeleted) const {
    // The iterator is allocated here and the caller deletes it.
    it = new AcDbSymbolTableIterator(m_records, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbObject::dwgOutFields(f);
    f->writeUInt32(static_cast<Adesk::UInt32>(m_records.size()));
    // Erased records are written as well, so the count above must be the full size of the list.
    for (const auto& id : m_records) f->writeHardOwnershipId(id);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* f) {
    AcDbObject::dwgInFields(f);
    Adesk::UInt32 n = 0;
    f->readUInt32(&n);
    m_records.clear();
    // The filer's status is tested on each round, so a damaged count cannot keep the loop going
    // once reading has failed.
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        f->readHardOwnershipId(&id);
        m_records.push_back(id);
    }
    invalidateNameIndex();
    ++zk::db::symbolNameGeneration();
    return f->filerStatus();
}

bool AcDbSymbolTable::isOwnSubclassMarker(std::string_view m) const { return m == "AcDbSymbolTable"; }

// The record count (70) is written anew from the records, not kept.
bool AcDbSymbolTable::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    if (item.code == 2 || item.code == 70) return true;
    return AcDbObject::dxfInGroup(filer, item);
}

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbObject::dxfOutFields(filer);
    filer->writeSubclass("AcDbSymbolTable");
    // Unlike the DWG count, this one leaves out erased records and those without an object: five
    // ids with two erased give 3.
    Adesk::Int64 live = 0;
    for (const auto& id : m_records)
        if (!id.isErased() && id.stub()->obj != nullptr) ++live;
    filer->writeInt(70, live);
    return filer->writeKept(this, "AcDbSymbolTable");
}

// ---- iterator ----

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const std::vector<AcDbObjectId>& ids, bool atBeginning,
                                                 bool skipDeleted)
    : m_ids(ids) {
    start(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::skip(bool forward) {
    // Moves on in the direction of travel until a live record or an end is reached. With
    // m_skipDeleted off, the position stays put even on an erased record.
    if (!m_skipDeleted) return;
    while (m_pos >= 0 && m_pos < static_cast<long>(m_ids.size()) &&
           (m_ids[m_pos].isErased() || m_ids[m_pos].stub()->obj == nullptr))
        m_pos += forward ? 1 : -1;
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
    m_skipDeleted = skipDeleted;
    // On an empty list this gives 0 or -1, and done() is true for both.
    m_pos = atBeginning ? 0 : static_cast<long>(m_ids.size()) - 1;
    skip(atBeginning);
}

bool AcDbSymbolTableIterator::done() const { return m_pos < 0 || m_pos >= static_cast<long>(m_ids.size()); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
    m_skipDeleted = skipDeleted;
    // Moves before skipping, otherwise the walk would stay on the same live record for ever.
    m_pos += forward ? 1 : -1;
    skip(forward);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
    if (done()) return Acad::eInvalidIndex;
    id = m_ids[m_pos];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& pRecord, AcDb::OpenMode mode,
                                                     bool openErased) const {
    pRecord = nullptr;
    if (done()) return Acad::eInvalidIndex;
    return acdbOpenObject(pRecord, m_ids[m_pos], mode, openErased);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
    // Goes to the id even if its record is erased, whatever the skip setting; an unknown id leaves
    // the position unchanged.
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id) {
            m_pos = static_cast<long>(i);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}
