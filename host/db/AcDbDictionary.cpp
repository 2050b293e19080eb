/*
 * Keeps named references to database objects in a dictionary, walks them with an iterator, and
 * stores free-form result-buffer chains in an xrecord. Entries sit in a plain vector and stay
 * there after their object is erased, so lookups go through find and then test isLive before they
 * hand an id out. setAt and remove also keep the owner of the object in step with the entry. Both
 * classes are filed through a table that holds a DXF pair and a DWG pair of reader and writer, and
 * the two halves of a pair must agree on order. The xrecord owns its chain and keeps a pointer to
 * the last node for appending.
 */
#include "db/AcDbDictionary.h"
#include <algorithm>
#include <cstdlib>
#include "base/AcutString.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/AcDbSymbolTable.h"
#include "db/DbStub.h"
#include "db/FieldTable.h"
#include "db/ObjectAccess.h"
#include "db/OwnedObjects.h"

ACRX_DEFINE_HOST_CLASS(AcDbDictionary, AcDbObject, L"DICTIONARY", ACRX_HOST_CTOR(AcDbDictionary))
ACRX_DEFINE_HOST_CLASS(AcDbXrecord, AcDbObject, L"XRECORD", ACRX_HOST_CTOR(AcDbXrecord))

namespace {

// The null test comes first because the stub is dereferenced last. An id whose stub holds no
// object counts as not live, just like an erased one.
bool isLive(AcDbObjectId id) { return !id.isNull() && !id.isErased() && id.stub()->obj != nullptr; }

// Sets the owner of an object through the open protocol, so that undo sees the change; an
// object its caller holds open is changed in place.
void setOwnerOf(AcDbObjectId id, AcDbObjectId owner) {
    // A null id or a stub without an object has no owner to change, so the call quietly does
    // nothing.
    AcDbObject* obj = id.isNull() ? nullptr : id.stub()->obj;
    if (obj == nullptr) return;
    if (obj->isWriteEnabled()) {
        obj->setOwnerId(owner);
    } else if (acdbOpenObject(obj, id, AcDb::kForWrite, true) == Acad::eOk) {
        obj->setOwnerId(owner);
        obj->close();
    } else {
        // Reached when the open is refused. The object is taken from the stub again because obj
        // was handed to the failed open as its output.
        zk::db::ObjectAccess::setOwner(id.stub()->obj, owner);
    }
}

}  // namespace

// ---- dictionary ----

// The entry of that name (erased ones included, so that a new object takes their place).
long AcDbDictionary::find(const ACHAR* name) const {
    // Returns an index into m_entries, or -1 for a null or unknown name. Both sides are folded
    // before comparing, so spellings that fold alike are one key. Callers must still test isLive
    // on the entry they get.
    if (name == nullptr) return -1;
    const std::wstring key = zk::db::foldSymbolName(name);
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (zk::db::foldSymbolName(m_entries[i].name) == key) return static_cast<long>(i);
    return -1;
}

// An entry whose object is erased is reported as missing, and entryObj is then null.
Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObjectId& entryObj) const {
    entryObj.setNull();
    long i = find(entryName);
    if (i < 0 || !isLive(m_entries[i].id)) return Acad::eKeyNotFound;
    entryObj = m_entries[i].id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const {
    entryObj = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(entryName, id);
    return es != Acad::eOk ? es : acdbOpenObject(entryObj, id, mode);
}

// The name is a fresh copy that the caller has to free. It stays null when no live entry holds the
// id.
Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId objId, ACHAR*& name) const {
    name = nullptr;
    for (const auto& e : m_entries)
        if (e.id == objId && isLive(e.id)) {
            name = acutNewString(e.name.c_str());
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR* entryName) const {
    AcDbObjectId id;
    return getAt(entryName, id) == Acad::eOk;
}

// The first entry with this id decides the answer.
bool AcDbDictionary::has(AcDbObjectId objId) const {
    for (const auto& e : m_entries)
        if (e.id == objId) return isLive(e.id);
    return false;
}

// Counts live entries, so the result can be below the size of the vector: three entries with one
// erased give 2.
Adesk::UInt32 AcDbDictionary::numEntries() const {
    Adesk::UInt32 n = 0;
    for (const auto& e : m_entries)
        if (isLive(e.id)) ++n;
    return n;
}

// Arguments and database are checked before anything is changed. The key is then bound either to
// an object already in this database, which just gets a new owner, or to a new one, which is added
// first. newValue is not closed here.
Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId) {
    retObjId.setNull();
    if (srchKey == nullptr || srchKey[0] == 0) return Acad::eInvalidKey;
    if (newValue == nullptr) return Acad::eNullObjectPointer;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNoDatabase;
    if (newValue->isDatabaseResident() && newValue->database() != db) return Acad::eWrongDatabase;
    assertWriteEnabled();
    const long slot = find(srchKey);
    // Setting the same object again must stop here, or the replacement step below would erase the
    // very object being set. The stored spelling of the name stays as it was.
    if (slot >= 0 && m_entries[slot].id == newValue->objectId()) {
        retObjId = m_entries[slot].id;
        return Acad::eOk;
    }
    // The object an entry held is erased when a new one takes its place.
    if (slot >= 0 && isLive(m_entries[slot].id)) {
        AcDbObject* old = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(old, m_entries[slot].id, AcDb::kForWrite);
        // If the old object can't be opened or erased, the entry is left untouched and the error
        // goes back to the caller.
        if (es != Acad::eOk) return es;
        es = old->erase();
        old->close();
        if (es != Acad::eOk) return es;
    }
    if (newValue->isDatabaseResident()) {
        retObjId = newValue->objectId();
        setOwnerOf(retObjId, objectId());
    } else {
        // The object gets its id from the database before the owner is set and the entry is
        // stored, so a failed add leaves no entry pointing to it.
        Acad::ErrorStatus es = db->addAcDbObject(retObjId, newValue);
        if (es != Acad::eOk) return es;
        newValue->setOwnerId(objectId());
    }
    // Reusing the slot, live or erased, keeps one entry per folded name and keeps its place in the
    // iteration order.
    if (slot >= 0) m_entries[slot] = {srchKey, retObjId};
    else m_entries.push_back({srchKey, retObjId});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
    AcDbObjectId id;
    return remove(key, id);
}

// Resolves the name to an id and leaves the work to the overload below. An erased entry can't be
// removed by name, though it can by id.
Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& returnId) {
    returnId.setNull();
    long i = find(key);
    if (i < 0 || !isLive(m_entries[i].id)) return Acad::eKeyNotFound;
    returnId = m_entries[i].id;
    return remove(returnId);
}

// The object stays in the database, no longer owned by the dictionary.
Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId objId) {
    // objId is passed by value, so it stays valid after the entry it may have come from is erased
    // from the vector. The function returns right after that erase because the iterator is no
    // longer usable.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->id != objId) continue;
        assertWriteEnabled();
        m_entries.erase(it);
        // The owner is cleared just when it is still this dictionary. An object that has since
        // been given another owner keeps it.
        if (isLive(objId) && objId.stub()->obj->ownerId() == objectId()) setOwnerOf(objId, AcDbObjectId::kNull);
        return Acad::eOk;
    }
    return Acad::eKeyNotFound;
}

// Refuses an empty new name, a missing or erased source and a new name held by another live entry.
// A new spelling that folds to the same key finds the entry itself (to equals from) and is
// allowed.
bool AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName) {
    if (newName == nullptr || newName[0] == 0) return false;
    long from = find(oldName);
    if (from < 0 || !isLive(m_entries[from].id)) return false;
    long to = find(newName);
    if (to >= 0 && to != from && isLive(m_entries[to].id)) return false;
    assertWriteEnabled();
    // Rename before erasing: with from 3 and to 1, erasing first would shift the entry to index 2
    // and the name would land on the wrong one.
    m_entries[from].name = newName;
    // An erased entry of the new name gives way.
    if (to >= 0 && to != from) m_entries.erase(m_entries.begin() + to);
    return true;
}

// The iterator takes the entries by value, so later changes to the dictionary don't disturb a walk
// in progress. The caller owns the returned iterator.
AcDbDictionaryIterator* AcDbDictionary::newIterator() const { return new AcDbDictionaryIterator(m_entries); }

void AcDbDictionary::setTreatElementsAsHard(bool doIt) {
    assertWriteEnabled();
    m_hardOwner = doIt;
}

void AcDbDictionary::setMergeStyle(AcDb::DuplicateRecordCloning style) {
    assertWriteEnabled();
    m_merge = static_cast<Adesk::Int16>(style);
}

// A soft owner leaves its objects alone. For a hard owner the erase, or the un-erase when erasing
// is false, is passed on to them.
Acad::ErrorStatus AcDbDictionary::subErase(bool erasing) {
    if (!m_hardOwner) return Acad::eOk;
    std::vector<AcDbObjectId> owned;
    // Entries are taken without the isLive test, since an un-erase has to reach objects that are
    // erased at that moment.
    for (const auto& e : m_entries) owned.push_back(e.id);
    return zk::db::eraseOwnedObjects(owned, objectId(), erasing);
}

namespace zk::db {
template <>
struct FieldsOf<AcDbDictionary> {
    using D = AcDbDictionary;
    // Each entry is its name 3 and the id 350 (soft owner) or 360 (hard owner); entries whose
    // object is gone are left out.
    static constexpr Groups<D> entries{
        [](const D& d, AcDbDxfFiler* f) {
            for (const auto& e : d.m_entries) {
                if (!isLive(e.id)) continue;
                f->writeString(3, e.name);
                f->writeObjectId(d.m_hardOwner ? 360 : 350, e.id);
            }
        },
        [](D& d, AcDbDxfFiler* f, const DxfItem& item) {
            // An entry arrives as two groups: the name is parked in m_pendingName until the id
            // that follows completes it. Either id code is accepted and m_hardOwner is not changed
            // by it.
            if (item.code == 3) {
                d.m_pendingName = f->toString(item);
                return true;
            }
            if (item.code != 350 && item.code != 360) return false;
            d.appendEntry(std::move(d.m_pendingName), f->toObjectId(item));
            // A moved-from string has no guaranteed content, so it is cleared to keep an old name
            // from sticking to the next id.
            d.m_pendingName.clear();
            return true;
        },
        [](const D& d, AcDbDwgFiler* f) {
            // Unlike the DXF writer, this one files erased entries too, so the count is the full
            // vector size and matches the loop.
            f->writeUInt32(static_cast<Adesk::UInt32>(d.m_entries.size()));
            for (const auto& e : d.m_entries) {
                f->writeString(e.name);
                if (d.m_hardOwner) f->writeHardOwnershipId(e.id);
                else f->writeSoftOwnershipId(e.id);
            }
        },
        [](D& d, AcDbDwgFiler* f) {
            Adesk::UInt32 n = 0;
            f->readUInt32(&n);
            d.m_entries.clear();
            // The status test ends the loop once the filer fails, whatever count was read.
            for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
                D::Entry e;
                f->readString(e.name);
                f->readObjectId(&e.id);
                d.m_entries.push_back(std::move(e));
            }
        }};
    static constexpr FieldTable table{subclass("AcDbDictionary"),
                                      field(280, &D::m_hardOwner).omitWhen([](const bool& v) { return !v; }),
                                      field(281, &D::m_merge), entries};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbDictionary, AcDbObject)

// ---- dictionary iterator ----

AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries)
    : m_entries(std::move(entries)) {
    // Establishes the rule that m_pos is at an entry found live or at the end. next restores it
    // after each step.
    skipErased();
}

void AcDbDictionaryIterator::skipErased() {
    while (m_pos < m_entries.size() && !isLive(m_entries[m_pos].id)) ++m_pos;
}

// The pointer refers to the iterator's own copy of the name, so it must not be used after the
// iterator is deleted.
const ACHAR* AcDbDictionaryIterator::name() const { return done() ? nullptr : m_entries[m_pos].name.c_str(); }

AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId::kNull : m_entries[m_pos].id; }

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& pObject, AcDb::OpenMode mode) const {
    pObject = nullptr;
    if (done()) return Acad::eInvalidIndex;
    return acdbOpenObject(pObject, m_entries[m_pos].id, mode);
}

bool AcDbDictionaryIterator::done() const { return m_pos >= m_entries.size(); }

// Returns whether there is an entry to look at after the step. From index 0, with index 1 erased
// and three entries in all, it moves to 2 and returns true; the next call returns false.
bool AcDbDictionaryIterator::next() {
    if (done()) return false;
    ++m_pos;
    skipErased();
    return !done();
}

// ---- xrecord ----

AcDbXrecord::AcDbXrecord() = default;
AcDbXrecord::~AcDbXrecord() { acutRelRb(m_data); }

// Hands out a duplicate that the caller must release; the record keeps its own chain.
Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** ppRb, AcDbDatabase*) const {
    if (ppRb == nullptr) return Acad::eNullPtr;
    *ppRb = acutDupRb(m_data);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& pRb, AcDbDatabase*) {
    assertWriteEnabled();
    // The whole chain is checked before the old data is released, so a code without a value kind
    // leaves the record unchanged.
    for (const resbuf* p = &pRb; p; p = p->rbnext)
        if (acdbRbKind(p->restype) == RbKind::kNone) return Acad::eInvalidResBuf;
    acutRelRb(m_data);
    m_data = acutDupRb(&pRb);
    // m_tail must point at the last node, because the DXF reader appends through it.
    m_tail = m_data;
    while (m_tail && m_tail->rbnext) m_tail = m_tail->rbnext;
    return Acad::eOk;
}

static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One data group as a result buffer, of the kind its code holds.
static resbuf* dataGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    resbuf* rb = acutNewRb(item.code);
    switch (acdbRbKind(item.code)) {
        case RbKind::kReal: rb->resval.rreal = filer->toDouble(item); break;
        case RbKind::kPoint: {
            const AcGePoint3d p = filer->toPoint(item);
            rb->resval.rpoint[0] = p.x;
            rb->resval.rpoint[1] = p.y;
            rb->resval.rpoint[2] = p.z;
            break;
        }
        case RbKind::kShort: rb->resval.rint = static_cast<short>(filer->toInt(item)); break;
        case RbKind::kLong: rb->resval.rlong = static_cast<Adesk::Int32>(filer->toInt(item)); break;
        case RbKind::kInt64: rb->resval.mnInt64 = filer->toInt(item); break;
        case RbKind::kName: rb->resval.rlname[0] = filer->toObjectId(item).asOldId(); break;
        case RbKind::kBinary: {
            const std::string_view hex = item.text;
            // Two hex digits make a byte, and the count is capped at 32767 because clen is a
            // short. For the text 1FG0A, n is 2: 1F gives 1 * 16 + 15 = 31, G0 gives 0 because G
            // is no digit, and the last A is dropped.
            const size_t n = std::min<size_t>(hex.size() / 2, 0x7FFF);
            rb->resval.rbinary.clen = static_cast<short>(n);
            // At least one byte is requested, as malloc(0) may return null.
            rb->resval.rbinary.buf = static_cast<char*>(std::malloc(n ? n : 1));
            for (size_t i = 0; i < n; ++i) {
                const int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
                rb->resval.rbinary.buf[i] = static_cast<char>(hi < 0 || lo < 0 ? 0 : hi * 16 + lo);
            }
            break;
        }
        case RbKind::kString: rb->resval.rstring = acutNewString(filer->toString(item).c_str()); break;
        case RbKind::kNone: break;
    }
    return rb;
}

namespace zk::db {
template <>
struct FieldsOf<AcDbXrecord> {
    using X = AcDbXrecord;
    // After the marker come the cloning flag (280) and the data, which may hold any group
    // (markers included): all of it is read at once.
    static constexpr Groups<X> data{
        [](const X& x, AcDbDxfFiler* f) {
            f->writeInt(280, x.m_merge);
            for (const resbuf* rb = x.m_data; rb; rb = rb->rbnext) f->writeResBuf(*rb);
        },
        [](X& x, AcDbDxfFiler* f, const DxfItem& item) {
            DxfItem g = item;
            // A 280 is taken as the cloning flag just when it is the first group and no data is
            // held yet. A later 280 is treated like other data.
            bool first = x.m_data == nullptr;
            do {
                if (first && g.code == 280) {
                    x.m_merge = static_cast<Adesk::Int16>(f->toInt(g));
                } else if (acdbRbKind(g.code) == RbKind::kNone) {
                    f->keepUnknown(&x, g);  // a code no value kind is known for
                } else {
                    resbuf* rb = dataGroup(f, g);
                    if (x.m_tail) x.m_tail->rbnext = rb;
                    else x.m_data = rb;
                    x.m_tail = rb;
                }
                first = false;
            } while (f->nextItem(g));
            return true;
        },
        [](const X& x, AcDbDwgFiler* f) {
            f->writeInt16(x.m_merge);
            writeRbChain(f, x.m_data);
        },
        [](X& x, AcDbDwgFiler* f) {
            f->readInt16(&x.m_merge);
            // readRbChain overwrites the head pointer without freeing it, so the old chain has to
            // be released first.
            acutRelRb(x.m_data);
            x.m_data = x.m_tail = nullptr;
            readRbChain(f, x.m_data);
            x.m_tail = x.m_data;
            while (x.m_tail && x.m_tail->rbnext) x.m_tail = x.m_tail->rbnext;
        }};
    static constexpr FieldTable table{markedSubclass("AcDbXrecord"), stored(&X::m_xlate), data};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbXrecord, AcDbObject)

