/*
 * Carries a database object through being attached to its stub, opened, closed, erased, filed and
 * copied. The stub holds the database, handle and erased flag; the object holds the reader count
 * and the write and notify flags. ObjectAccess::open checks and sets these flags and records undo
 * before a write, and close() clears them, then refreshes the spatial index and notifies the
 * database. Extended data, reactors, the extension dictionary and kept groups sit in an
 * ObjectExtras that is allocated when first needed. Copying goes through the binary filing, so
 * what is not filed is not copied.
 */
#include "db/AcDbObject.h"

#include <cwchar>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/AcDbEntity.h"
#include "db/AcDbSymbolTables.h"
#include "db/BinaryFiler.h"
#include "db/ObjectAccess.h"
#include "base/Utf.h"

ACRX_DEFINE_HOST_CLASS(AcDbObject, AcGiDrawable, L"", nullptr)

namespace zk::db {
// The extended data is a raw chain owned by this struct, so it is released by hand.
ObjectExtras::~ObjectExtras() { acutRelRb(xdata); }
}  // namespace zk::db

using zk::db::ObjectAccess;
using zk::db::Stub;

AcDbObject::AcDbObject() = default;
AcDbObject::~AcDbObject() {
    // An object deleted while still in its database leaves its slot empty (and closed).
    if (m_stub == nullptr) return;
    ObjectAccess::forceClosed(this);
    // The slot is cleared only if it still points here, so deleting this object cannot empty a
    // slot that holds another.
    if (m_stub->obj == this) m_stub->obj = nullptr;
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(m_stub); }
AcDbDatabase* AcDbObject::database() const { return m_stub ? m_stub->db : nullptr; }
// An object outside any database has no stub; it counts as not erased and its handle is 0.
bool AcDbObject::isErased() const { return m_stub != nullptr && m_stub->erased; }
void AcDbObject::getAcDbHandle(AcDbHandle& h) const { h = handle(); }
AcDbHandle AcDbObject::handle() const { return AcDbHandle(m_stub ? m_stub->handle : 0); }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
    m_owner = ownerId;
    return Acad::eOk;
}

// Creates the extras on first use. Const readers test m_extras instead, and filing writes just a
// false flag for an object that has none.
zk::db::ObjectExtras& AcDbObject::extrasForWrite() {
    if (!m_extras) m_extras = std::make_unique<zk::db::ObjectExtras>();
    return *m_extras;
}

// ---- open and close ----

static bool onLockedLayer(const AcDbObject* o) {
    const auto* ent = AcDbEntity::cast(o);
    if (ent == nullptr || ent->layerId().isNull()) return false;
    const auto* layer = AcDbLayerTableRecord::cast(ent->layerId().stub()->obj);
    return layer != nullptr && layer->isLocked();
}

namespace zk::db {

// Binds an object to its stub as an existing one: it is not marked new and its open state is not
// touched.
void ObjectAccess::attachRead(AcDbObject* o, Stub* s) {
    o->m_stub = s;
    s->obj = o;
    o->m_newObject = false;
    s->db->noteClassHeld(o->isA());
}

// Binds a newly made object to its stub, optionally leaving it open for write so that its creator
// can go on filling it.
void ObjectAccess::attach(AcDbObject* o, Stub* s, bool openForWrite) {
    o->m_stub = s;
    s->obj = o;
    s->db->noteClassHeld(o->isA());
    o->m_newObject = true;
    o->m_writing = openForWrite;
    // The write flag must be set by now, because noteOpen works out the current state from the
    // object.
    noteOpen(o, false);
    // Taking the current serial makes open() skip the snapshot for this object until the serial
    // changes.
    if (s->db->undoManager().recording()) o->m_undoSerial = s->db->undoManager().serial();
}

// Callers change the flags first and pass the state from before. The database is told only when
// the object goes from closed to open or back, so a second reader, or one of two readers leaving,
// reports nothing.
void ObjectAccess::noteOpen(AcDbObject* o, bool wasOpen) {
    const bool open = isOpen(o);
    if (open != wasOpen && o->m_stub != nullptr) o->m_stub->db->noteOpen(o->m_stub, open);
}

void ObjectAccess::countVisit(AcDbDatabase* db) { ++db->m_visits; }

void ObjectAccess::forceClosed(AcDbObject* o) {
    const bool wasOpen = isOpen(o);
    o->m_readers = 0;
    o->m_writing = false;
    o->m_notifying = false;
    noteOpen(o, wasOpen);
}

// Many readers or one writer may hold the object, never both. A refused open changes no flag. The
// object must have a stub for a write open, as the undo manager is reached through it.
Acad::ErrorStatus ObjectAccess::open(AcDbObject* o, AcDb::OpenMode mode) {
    const bool wasOpen = isOpen(o);
    switch (mode) {
        case AcDb::kForRead:
            if (o->m_writing) return Acad::eWasOpenedForWrite;
            // The count may reach 256; the next reader is refused.
            if (o->m_readers >= 256) return Acad::eAtMaxReaders;
            ++o->m_readers;
            noteOpen(o, wasOpen);
            return o->subOpen(mode);
        case AcDb::kForWrite: {
            if (o->m_writing) return Acad::eWasOpenedForWrite;
            if (o->m_readers > 0) return Acad::eWasOpenedForRead;
            if (o->m_notifying) return Acad::eWasNotifying;
            // This applies to write opens only, so entities on a locked layer can still be read.
            if (onLockedLayer(o)) return Acad::eOnLockedLayer;
            UndoManager& undo = o->m_stub->db->undoManager();
            // The first write open under each undo serial saves the state, before the caller can
            // change anything. Later opens under the same serial skip it, since the saved state
            // already is the one to go back to.
            if (undo.recording() && o->m_undoSerial != undo.serial()) {
                undo.recordChange(o->m_stub, snapshotOf(o), o->m_stub->erased);
                o->m_undoSerial = undo.serial();
            }
            o->m_writing = true;
            noteOpen(o, wasOpen);
            o->m_stub->db->noteChange();
            return o->subOpen(mode);
        }
        case AcDb::kForNotify:
            o->m_notifying = true;
            noteOpen(o, wasOpen);
            return Acad::eOk;
    }
    return Acad::eInvalidOpenState;
}

// Brings the spatial index in line with the object after a write. Only entities that are not
// erased and are owned by model space belong in it; the others are taken out if they were in.
void ObjectAccess::syncIndex(AcDbObject* o) {
    Stub* s = o->m_stub;
    if (s == nullptr) return;
    // A box found while the file was read is no longer this entity's; a changed text style
    // changes the boxes of its texts.
    s->boxKnown = false;
    if (AcDbTextStyleTableRecord::cast(o) != nullptr) s->db->m_readBoxes = false;
    auto* ent = AcDbEntity::cast(o);
    bool want = ent != nullptr && !s->erased && ent->ownerId() == s->db->modelSpaceId();
    if (want && !s->indexed) {
        // A new entity's box is found when the index is next used: a run that makes many and
        // never asks the index for them does not measure them.
        if (!s->indexPending) s->db->queueForIndex(s);
        // Nothing is measured here. The pending flag keeps an entity closed several times from
        // being queued again.
        return;
    }
    AcDbExtents ext;
    // An entity without valid extents cannot be placed, so it is treated like one that does not
    // belong.
    if (want && ent->getGeomExtents(ext) != Acad::eOk) want = false;
    auto key = reinterpret_cast<SpatialIndex::Key>(s);
    if (!want) {
        // Removal needs the box under which the entity was stored, which is why the stub keeps it.
        if (s->indexed) s->db->spatialIndex().remove(key, s->box);
        s->indexed = false;
        s->indexPending = false;
        return;
    }
    // The index is flat: z is dropped.
    Box2 box{ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y};
    // The kept box changes only once the index has let go of it; a box the index refuses (not
    // finite) takes the entity out, and it goes in again when it is next finite.
    if (!s->db->spatialIndex().update(key, s->box, box)) {
        s->db->spatialIndex().remove(key, s->box);
        s->indexed = false;
        return;
    }
    s->box = box;
}

}  // namespace zk::db

// Opens the object behind an id, and sets pObj only when the open succeeds. A stub without an
// object gives ePermanentlyErased or eUnknownHandle even with openErased, which helps only while
// the erased object is still held.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    pObj = nullptr;
    Stub* s = id.stub();
    if (s == nullptr) return Acad::eNullObjectId;
    if (s->obj == nullptr) return s->erased ? Acad::ePermanentlyErased : Acad::eUnknownHandle;
    if (s->erased && !openErased) return Acad::eWasErased;
    ObjectAccess::countVisit(s->db);
    Acad::ErrorStatus es = ObjectAccess::open(s->obj, mode);
    if (es == Acad::eOk) pObj = s->obj;
    return es;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    return acdbOpenObject(pObj, id, mode, openErased);
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (m_writing) return Acad::eWasOpenedForWrite;
    if (m_readers != 1) return m_readers == 0 ? Acad::eNotOpenForRead : Acad::eHadMultipleReaders;
    // open() refuses a write while there are readers, so the caller's own read is given up first
    // and put back if the write open is refused. With more than one reader the upgrade was already
    // turned down above.
    m_readers = 0;
    Acad::ErrorStatus es = ObjectAccess::open(this, AcDb::kForWrite);
    if (es != Acad::eOk) m_readers = 1;
    return es;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (!m_writing) return Acad::eNotOpenForWrite;
    // Goes through the full write close, so the index and the notifications are up to date before
    // the object goes on as a plain read.
    close();
    m_readers = 1;
    // close() left the object closed, hence false as the earlier state.
    ObjectAccess::noteOpen(this, false);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close() {
    // An object that is not in a database belongs to its creator, who deletes it.
    if (m_stub == nullptr) return Acad::eOk;
    // The write flag is dropped before subClose and the notification run, so code called from
    // there finds the object no longer open for write. The index is refreshed before
    // notifyModified, so whoever is notified sees the new position.
    if (m_writing) {
        m_writing = false;
        ObjectAccess::noteOpen(this, true);
        subClose();
        m_newObject = false;
        m_stub->db->noteChange();
        ObjectAccess::syncIndex(this);
        m_stub->db->notifyModified(this);
        return Acad::eOk;
    }
    if (m_readers > 0) {
        // Each close gives back one reader; the object stays open until the count is 0.
        --m_readers;
        ObjectAccess::noteOpen(this, true);
        return subClose();
    }
    if (m_notifying) {
        m_notifying = false;
        ObjectAccess::noteOpen(this, true);
        return Acad::eOk;
    }
    return Acad::eNotOpenForRead;
}

// Marks the object erased or brings it back; the object itself stays in its slot. The spatial
// index follows at close(), where syncIndex looks at the erased flag.
Acad::ErrorStatus AcDbObject::erase(bool erasing) {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!m_writing) return Acad::eNotOpenForWrite;
    // Erasing twice is an error, but restoring an object that is not erased succeeds and does
    // nothing.
    if (m_stub->erased == erasing) return erasing ? Acad::eWasErased : Acad::eOk;
    // A subclass can refuse here, before the flag changes and the database is told.
    Acad::ErrorStatus es = subErase(erasing);
    if (es != Acad::eOk) return es;
    m_stub->erased = erasing;
    m_stub->db->noteChange();
    m_stub->db->notifyErased(this, erasing);
    return Acad::eOk;
}

void AcDbObject::assertWriteEnabled(bool, bool) {}

// ---- extended data ----

static bool sameApp(const resbuf* rb, const ACHAR* app) {
    return rb->restype == 1001 && rb->resval.rstring != nullptr && app != nullptr &&
           zk::db::foldSymbolName(rb->resval.rstring) == zk::db::foldSymbolName(app);
}

// Returns a copy that the caller must release: the whole chain for a null name, otherwise the part
// of that application, or null if it has none.
resbuf* AcDbObject::xData(const ACHAR* regappName) const {
    if (!m_extras || m_extras->xdata == nullptr) return nullptr;
    if (regappName == nullptr) return acutDupRb(m_extras->xdata);
    for (const resbuf* rb = m_extras->xdata; rb; rb = rb->rbnext) {
        if (!sameApp(rb, regappName)) continue;
        // Copy this application's part: up to the next 1001 group.
        resbuf* head = nullptr;
        resbuf** tail = &head;
        for (const resbuf* p = rb; p && (p == rb || p->restype != 1001); p = p->rbnext) {
            resbuf one = *p;
            // The link is cut on a local copy so that acutDupRb duplicates this one buffer and not
            // the rest of the chain.
            one.rbnext = nullptr;
            *tail = acutDupRb(&one);
            tail = &(*tail)->rbnext;
        }
        return head;
    }
    return nullptr;
}

// Replaces the data application by application; parts of applications not named in the input stay.
// With "A" and a string followed by a bare "B", A's part is replaced and B's is removed. The input
// chain is only read and stays the caller's.
Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
    if (xdata == nullptr) return Acad::eOk;
    if (xdata->restype != 1001) return Acad::eBadDxfSequence;
    zk::db::ObjectExtras& ex = extrasForWrite();
    for (const resbuf* app = xdata; app;) {
        // `end` stops at the next 1001 group or at the end of the chain, so one round of the loop
        // handles one application.
        const resbuf* end = app->rbnext;
        while (end && end->restype != 1001) end = end->rbnext;
        const ACHAR* name = app->resval.rstring;
        // Take the application's old part out of the stored chain.
        resbuf** link = &ex.xdata;
        while (*link && !sameApp(*link, name)) link = &(*link)->rbnext;
        if (*link) {
            resbuf* first = *link;
            resbuf* last = first;
            while (last->rbnext && last->rbnext->restype != 1001) last = last->rbnext;
            *link = last->rbnext;
            // Cut off before the release, or acutRelRb would free the parts of the applications
            // that follow.
            last->rbnext = nullptr;
            acutRelRb(first);
        }
        // An application given with data gets the new part appended.
        if (app->rbnext != end) {
            resbuf** tail = &ex.xdata;
            while (*tail) tail = &(*tail)->rbnext;
            for (const resbuf* p = app; p != end; p = p->rbnext) {
                resbuf one = *p;
                one.rbnext = nullptr;
                *tail = acutDupRb(&one);
                tail = &(*tail)->rbnext;
            }
            if (AcDbDatabase* db = database()) db->ensureRegApp(name);
        }
        app = end;
    }
    return Acad::eOk;
}

// ---- extension dictionary and reactors ----

AcDbObjectId AcDbObject::extensionDictionary() const {
    return m_extras ? m_extras->xdictionary : AcDbObjectId::kNull;
}

// Gives the object a dictionary of its own, owned by it and with it as a reactor. A second call
// fails with eAlreadyInDb.
Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!extensionDictionary().isNull()) return Acad::eAlreadyInDb;
    auto* dict = new AcDbDictionary();
    dict->setTreatElementsAsHard(true);
    AcDbObjectId id;
    Acad::ErrorStatus es = m_stub->db->addAcDbObject(id, dict);
    if (es != Acad::eOk) {
        // The database did not take the dictionary, so it is still ours to delete.
        delete dict;
        return es;
    }
    dict->setOwnerId(objectId());
    dict->addPersistentReactor(objectId());
    dict->close();
    // The id is stored last, so a failed call leaves the object without an extension dictionary.
    extrasForWrite().xdictionary = id;
    return Acad::eOk;
}

// Each id is held once; adding it again changes nothing.
void AcDbObject::addPersistentReactor(AcDbObjectId id) {
    auto& r = extrasForWrite().reactors;
    for (auto& x : r)
        if (x == id) return;
    r.push_back(id);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId id) {
    if (!m_extras) return Acad::eKeyNotFound;
    auto& r = m_extras->reactors;
    for (auto it = r.begin(); it != r.end(); ++it)
        if (*it == id) {
            r.erase(it);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

std::vector<AcDbObjectId> AcDbObject::persistentReactors() const {
    return m_extras ? m_extras->reactors : std::vector<AcDbObjectId>{};
}

// ---- filing ----

Acad::ErrorStatus AcDbObject::getObjectBirthVersion(AcDb::AcDbDwgVersion& ver,
                                                    AcDb::MaintenanceReleaseVersion& maintVer) const {
    ver = AcDb::kDHL_CURRENT;
    maintVer = AcDb::kMReleaseCurrent;
    return Acad::eOk;
}

// Writes the owner, a flag for extras, and then the extras if there are some. dwgInFields depends
// on this order and on the counts written before the kept sections and the reactors.
Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* f) const {
    f->writeSoftOwnershipId(m_owner);
    const zk::db::ObjectExtras* ex = m_extras.get();
    f->writeBool(ex != nullptr);
    if (ex == nullptr) return f->filerStatus();
    zk::db::writeRbChain(f, ex->xdata);
    f->writeUInt32(static_cast<Adesk::UInt32>(ex->kept.size()));
    for (const auto& sec : ex->kept) {
        f->writeUtf8(sec.subclass);
        zk::db::writeKeptGroups(f, sec.groups);
    }
    f->writeUInt32(static_cast<Adesk::UInt32>(ex->reactors.size()));
    for (const auto& id : ex->reactors) f->writeSoftPointerId(id);
    f->writeHardOwnershipId(ex->xdictionary);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* f) {
    f->readSoftOwnershipId(&m_owner);
    bool hasExtras = false;
    f->readBool(&hasExtras);
    // Old extras are dropped before reading, so an object that is read over, as in copyFrom, does
    // not mix them with the new ones.
    m_extras.reset();
    if (!hasExtras || f->filerStatus() != Acad::eOk) return f->filerStatus();
    zk::db::ObjectExtras& ex = extrasForWrite();
    zk::db::readRbChain(f, ex.xdata);
    Adesk::UInt32 nsec = 0;
    f->readUInt32(&nsec);
    // The status is tested on each round so that a failed read ends the loop instead of running up
    // to a count that may be wrong.
    for (Adesk::UInt32 i = 0; i < nsec && f->filerStatus() == Acad::eOk; ++i) {
        zk::db::KeptSection sec;
        f->readUtf8(sec.subclass);
        zk::db::readKeptGroups(f, sec.groups);
        ex.kept.push_back(std::move(sec));
    }
    Adesk::UInt32 nr = 0;
    f->readUInt32(&nr);
    for (Adesk::UInt32 i = 0; i < nr && f->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        f->readSoftPointerId(&id);
        ex.reactors.push_back(id);
    }
    f->readHardOwnershipId(&ex.xdictionary);
    return f->filerStatus();
}

bool AcDbObject::isOwnSubclassMarker(std::string_view) const { return false; }

bool AcDbObject::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 5:
        case 105:
            return true;  // the handle, taken by the file reader
        case 330:
            m_owner = filer->toObjectId(item);
            return true;
        case 102: {
            const bool reactors = item.text == "{ACAD_REACTORS";
            const bool xdict = item.text == "{ACAD_XDICTIONARY";
            // Other 102 groups are not consumed, so the caller keeps them as unknown.
            if (!reactors && !xdict) return false;
            zk::db::DxfItem g;
            // Reads on to the closing group here. The 330 groups inside name reactors; left to the
            // main loop, they would overwrite the owner.
            while (filer->nextItem(g)) {
                if (g.code == 102) break;  // the closing "}"
                AcDbObjectId id = filer->toObjectId(g);
                if (reactors && g.code == 330) addPersistentReactor(id);
                else if (xdict && g.code == 360) extrasForWrite().xdictionary = id;
            }
            return true;
        }
        default:
            return false;
    }
}

Acad::ErrorStatus AcDbObject::dxfInHostGroups(AcDbDxfFiler* filer) {
    zk::db::DxfItem item;
    while (filer->nextItem(item)) {
        if (item.code == 100) {
            // The object's own marker is skipped and reading goes on. Any other marker is pushed
            // back, so that the code reading the next subclass finds it first.
            if (isOwnSubclassMarker(item.text)) continue;
            filer->pushBackItem();
            break;
        }
        if (!dxfInGroup(filer, item)) filer->keepUnknown(this, item);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) { return dxfInHostGroups(filer); }

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
    if (m_extras && !m_extras->reactors.empty()) {
        filer->writeText(102, "{ACAD_REACTORS");
        for (const auto& id : m_extras->reactors) filer->writeObjectId(330, id);
        filer->writeText(102, "}");
    }
    // An erased extension dictionary is left out, so the file does not refer to an object that is
    // gone.
    if (m_extras && !m_extras->xdictionary.isNull() && !m_extras->xdictionary.isErased()) {
        filer->writeText(102, "{ACAD_XDICTIONARY");
        filer->writeObjectId(360, m_extras->xdictionary);
        filer->writeText(102, "}");
    }
    // The owner follows the braced reactor groups, and only a 330 outside braces is read back as
    // the owner.
    filer->writeObjectId(330, m_owner);
    return filer->writeKept(this, "");
}

// ---- copies ----

AcRxObject* AcDbObject::clone() const {
    AcRxObject* made = isA()->create();
    auto* copy = AcDbObject::cast(made);
    if (copy == nullptr) {
        delete made;
        return nullptr;
    }
    zk::db::BinaryFiler filer(AcDb::kCopyFiler);
    dwgOutFields(&filer);
    // The same filer is written and then read, so it must go back to the start in between.
    filer.rewind();
    copy->dwgInFields(&filer);
    return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other) {
    const auto* src = AcDbObject::cast(other);
    // The classes must match exactly, not just be related, because the reader expects the fields
    // its own class writes.
    if (src == nullptr || src->isA() != isA()) return Acad::eWrongObjectType;
    zk::db::BinaryFiler filer(AcDb::kCopyFiler);
    src->dwgOutFields(&filer);
    filer.rewind();
    // Owner and extras are overwritten too, while this object keeps its own stub and so its
    // handle.
    return dwgInFields(&filer);
}
