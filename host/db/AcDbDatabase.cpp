/*
 * Owns the objects of one drawing and gives each a slot, the Stub, whose address serves as the
 * object's id. New objects pass through addAcDbObject, which assigns a handle, records the
 * creation for undo and informs the observers. Current settings such as layer and text style are
 * stored by name in the header and looked up at each call. Box queries use a spatial index that is
 * built or completed only when a query comes, from boxes kept in the slots. Files are read and
 * written by functions that must first be placed in the shared fileFormats().
 */
#include "db/AcDbDatabase.h"
#include <algorithm>
#include <cmath>
#include <thread>
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"
#include "db/LineWeights.h"
#include "db/ObjectAccess.h"
#include "db/SymbolLookup.h"
#include "db/ThreadSafeEntities.h"

using zk::db::ObjectAccess;
using zk::db::Stub;

const AcDbObjectId AcDbObjectId::kNull;

namespace zk::db {
// One set of functions for the whole process. While an entry is empty, reading or writing answers
// eNotImplementedYet.
FileFormats& fileFormats() {
    static FileFormats f;
    return f;
}
}  // namespace zk::db

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices services;
    return &services;
}

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) {
    // Name caches keyed by database must not mistake this one for one that lived at its address.
    ++zk::db::symbolNameGeneration();
    if (buildDefaultDrawing) ensureStandardContents();
    // Building the standard contents counts as changes; taking the count afterwards makes a new
    // drawing start out as unchanged.
    m_savedChanges = m_changeCount;
}

AcDbDatabase::~AcDbDatabase() {
    // Observers are told while all objects still exist. The loop runs over a copy of the list, so
    // an observer may remove itself during the call.
    for (auto* o : std::vector(m_observers)) o->databaseToBeDestroyed(this);
    ++zk::db::symbolNameGeneration();
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // The slot is emptied before its object is deleted, so an id used by a destructor finds no
    // object rather than one that is half gone. The slots themselves outlive this loop.
    for (auto& s : m_stubs) {
        AcDbObject* o = s.obj;
        s.obj = nullptr;
        delete o;
    }
}

// The slots live in a deque, where adding at the end does not move the others; ids and the index
// hold their addresses and depend on that. A handle given from outside pushes the counter past it:
// with 0x10 next, handle 0x2F makes 0x30 the next one.
Stub* AcDbDatabase::newStub(std::uint64_t handle) {
    m_stubs.emplace_back();
    Stub* s = &m_stubs.back();
    s->db = this;
    s->handle = handle;
    m_byHandle.insert(s);
    // The handle after the last one there is wraps to 0, which marks the handles exhausted.
    if (!handlesExhausted() && handle >= m_nextHandle) m_nextHandle = handle + 1;
    return s;
}

AcDbObjectId AcDbDatabase::newObjectId() {
    // While handles are deferred a slot gets none and is not entered in m_byHandle, so it can be
    // reached through its id but not by handle until assignDeferredHandles has run.
    if (m_deferHandles) {
        m_stubs.emplace_back();
        Stub* s = &m_stubs.back();
        s->db = this;
        m_deferred.push_back(s);
        return AcDbObjectId(s);
    }
    if (handlesExhausted()) return AcDbObjectId::kNull;
    return AcDbObjectId(newStub(m_nextHandle));
}

// Hands out handles in the order in which the slots were made. False means the handles ran out on
// the way, and the slots after that point have none.
bool AcDbDatabase::assignDeferredHandles() {
    m_deferHandles = false;
    for (Stub* s : m_deferred) {
        if (handlesExhausted()) return false;
        s->handle = m_nextHandle;
        m_byHandle.insert(s);
        ++m_nextHandle;
    }
    m_deferred.clear();
    return true;
}

// An object can be in one database only, which its slot shows. On an error the object has not been
// attached and the caller keeps it.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& objId, AcDbObject* pObj) {
    if (pObj == nullptr) return Acad::eNullObjectPointer;
    if (ObjectAccess::stub(pObj) != nullptr) return Acad::eAlreadyInDb;
    AcDbObjectId id = newObjectId();
    // A null id here means that no handle is left to give.
    if (id.isNull()) return Acad::eHandleInUse;
    Stub* s = id.stub();
    noteChange();
    // From here on the object belongs to the database. It remains open, and whoever added it
    // closes it, as ensureTable does.
    ObjectAccess::attach(pObj, s, true);
    // The creation is recorded before observers hear of the object, so changes they cause come
    // after it in the undo record.
    if (m_undo.recording()) m_undo.recordCreate(s);
    objId = AcDbObjectId(s);
    notifyAppended(pObj);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* pObj) {
    AcDbObjectId id;
    return addAcDbObject(id, pObj);
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound,
                                                const AcDbHandle& h, Adesk::UInt32) {
    retId.setNull();
    if (h.isNull()) return Acad::eNullHandle;
    if (zk::db::Stub* found = m_byHandle.find(h.value())) {
        retId = AcDbObjectId(found);
        return Acad::eOk;
    }
    if (!createIfNotFound) return Acad::eUnknownHandle;
    // The new slot has no object yet. This allows a reference to an object that comes later in a
    // file; until it is filled the id is not null, but isValid() is false.
    retId = AcDbObjectId(newStub(h.value()));
    return Acad::eOk;
}

// ---- tables ----

template <class T>
static Acad::ErrorStatus openTable(AcDbObjectId id, T*& p, AcDb::OpenMode mode) {
    // The caller's pointer is null from the start, so it is never left unset when the table is
    // missing.
    p = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    return acdbOpenObject(p, id, mode);
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kBlock], p, m); }
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kLayer], p, m); }
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kStyle], p, m); }
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kLinetype], p, m); }
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kRegApp], p, m); }
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kView], p, m); }
Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kUcs], p, m); }
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kVport], p, m); }
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& p, AcDb::OpenMode m) { return openTable(m_tables[kDimStyle], p, m); }
Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& p, AcDb::OpenMode m) {
    return openTable(m_namedDict, p, m);
}

AcDbObjectId AcDbDatabase::byLayerLinetype() const {
    // The last argument asks for a lookup without making the record, so the const_cast changes
    // nothing in the table; a missing record gives a null id.
    return zk::db::recordByName(const_cast<AcDbDatabase*>(this), kLinetype, L"ByLayer", false);
}
AcDbObjectId AcDbDatabase::byBlockLinetype() const {
    return zk::db::recordByName(const_cast<AcDbDatabase*>(this), kLinetype, L"ByBlock", false);
}
AcDbObjectId AcDbDatabase::continuousLinetype() const {
    return zk::db::recordByName(const_cast<AcDbDatabase*>(this), kLinetype, L"Continuous", false);
}
AcDbObjectId AcDbDatabase::layerZero() const {
    return zk::db::recordByName(const_cast<AcDbDatabase*>(this), kLayer, L"0", false);
}

AcDbObjectId AcDbDatabase::ensureRegApp(const ACHAR* name) {
    // Here a missing record is made.
    return zk::db::recordByName(this, kRegApp, name ? name : L"", true);
}

// Adds a table object of type T in a slot when the slot is empty.
template <class T>
static void ensureTable(AcDbDatabase* db, AcDbDatabase::TableSlot slot) {
    // A table that is already there, for instance from a file, is kept, which allows repeated
    // calls.
    if (!db->tableId(slot).isNull()) return;
    auto* t = new T();
    AcDbObjectId id;
    db->addAcDbObject(id, t);
    t->close();
    db->setTableId(slot, id);
}

// Adds only what is missing, so it can complete a drawing that already has contents. The order
// matters: tables come before their records, and the line types before layer 0, which refers to
// Continuous.
void AcDbDatabase::ensureStandardContents() {
    if (m_namedDict.isNull()) {
        auto* d = new AcDbDictionary();
        addAcDbObject(m_namedDict, d);
        d->close();
    }
    ensureTable<AcDbBlockTable>(this, kBlock);
    ensureTable<AcDbLayerTable>(this, kLayer);
    ensureTable<AcDbTextStyleTable>(this, kStyle);
    ensureTable<AcDbLinetypeTable>(this, kLinetype);
    ensureTable<AcDbViewTable>(this, kView);
    ensureTable<AcDbUCSTable>(this, kUcs);
    ensureTable<AcDbViewportTable>(this, kVport);
    ensureTable<AcDbRegAppTable>(this, kRegApp);
    ensureTable<AcDbDimStyleTable>(this, kDimStyle);
    for (const wchar_t* lt : {L"ByBlock", L"ByLayer", L"Continuous"})
        zk::db::recordByName(this, kLinetype, lt, true);
    AcDbObjectId zero = zk::db::recordByName(this, kLayer, L"0", true);
    if (auto* layer = AcDbLayerTableRecord::cast(zero.stub()->obj))
        if (layer->linetypeObjectId().isNull()) layer->setLinetypeObjectId(continuousLinetype());
    AcDbObjectId standard = zk::db::recordByName(this, kStyle, L"Standard", true);
    if (auto* style = AcDbTextStyleTableRecord::cast(standard.stub()->obj))
        if (style->fileNameText().empty() && style->typefaceText().empty()) {
            style->setFileName(L"txt.shx");
            m_readBoxes = false;  // texts of the style were measured without it
        }
    zk::db::recordByName(this, kRegApp, L"ACAD", true);
    zk::db::recordByName(this, kDimStyle, L"Standard", true);
    zk::db::recordByName(this, kVport, L"*Active", true);
    // The ids of the two spaces are kept, because the index compares entity owners with
    // m_modelSpace.
    m_modelSpace = zk::db::recordByName(this, kBlock, ACDB_MODEL_SPACE, true);
    m_paperSpace = zk::db::recordByName(this, kBlock, ACDB_PAPER_SPACE, true);
    auto* dict = AcDbDictionary::cast(m_namedDict.stub()->obj);
    if (dict != nullptr && !dict->has(L"ACAD_GROUP")) {
        auto* groups = new AcDbDictionary();
        AcDbObjectId gid;
        dict->setAt(L"ACAD_GROUP", groups, gid);
        groups->close();
    }
}

// ---- header ----

AcDbObjectId AcDbDatabase::tableRecordByName(TableSlot slot, std::string_view var, int,
                                             const wchar_t* fallback) const {
    std::string name;
    auto* self = const_cast<AcDbDatabase*>(this);
    // The header holds a name that may no longer belong to a record. If $CLAYER says "Walls" and
    // there is no such layer, the fallback "0" is looked up instead.
    if (m_header.getText(var, name)) {
        AcDbObjectId id = zk::db::recordByName(self, slot, zk::utf8ToWide(name), false);
        if (!id.isNull()) return id;
    }
    return zk::db::recordByName(self, slot, fallback, false);
}

Acad::ErrorStatus AcDbDatabase::setHeaderRecord(TableSlot slot, std::string_view var, int code, AcDbObjectId id) {
    // Only the name is stored, and a record of another database could bear a name that is unknown
    // here, so such an id is refused.
    if (id.isNull() || id.database() != this) return Acad::eInvalidInput;
    const std::string& name = zk::db::recordNameUtf8(id);
    if (name.empty()) return Acad::eInvalidInput;
    m_header.setText(var, code, name);
    return Acad::eOk;
}

AcDbObjectId AcDbDatabase::clayer() const { return tableRecordByName(kLayer, "$CLAYER", 8, L"0"); }
Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId id) { return setHeaderRecord(kLayer, "$CLAYER", 8, id); }
AcDbObjectId AcDbDatabase::textstyle() const { return tableRecordByName(kStyle, "$TEXTSTYLE", 7, L"Standard"); }
Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId id) { return setHeaderRecord(kStyle, "$TEXTSTYLE", 7, id); }
AcDbObjectId AcDbDatabase::celtype() const { return tableRecordByName(kLinetype, "$CELTYPE", 6, L"ByLayer"); }
Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId id) { return setHeaderRecord(kLinetype, "$CELTYPE", 6, id); }

Adesk::UInt16 AcDbDatabase::cecolorIndex() const {
    // The value stays at 256, by layer, when the header has no such variable; the getters below
    // preset their defaults in the same way.
    long long v = 256;
    m_header.getInt("$CECOLOR", v);
    // Values outside 0 to 256 are read as by layer: -3 and 300 both give 256. Checking before the
    // cast matters, as 65537 would otherwise turn into 1.
    return static_cast<Adesk::UInt16>(v < 0 || v > 256 ? 256 : v);
}
Acad::ErrorStatus AcDbDatabase::setCecolorIndex(Adesk::UInt16 index) {
    if (index > 256) return Acad::eInvalidInput;
    m_header.setInt("$CECOLOR", 62, index);
    return Acad::eOk;
}
AcDb::LineWeight AcDbDatabase::celweight() const {
    long long v = AcDb::kLnWtByLayer;
    m_header.getInt("$CELWEIGHT", v);
    return zk::db::toLineWeight(v);
}
Acad::ErrorStatus AcDbDatabase::setCelweight(AcDb::LineWeight lw) {
    m_header.setInt("$CELWEIGHT", 370, lw);
    return Acad::eOk;
}
double AcDbDatabase::textsize() const {
    double v = 2.5;
    m_header.getReal("$TEXTSIZE", v);
    return v;
}
Acad::ErrorStatus AcDbDatabase::setTextsize(double size) {
    // Written as a negation so that NaN is refused too; size <= 0 would let it pass.
    if (!(size > 0)) return Acad::eInvalidInput;
    m_header.setReal("$TEXTSIZE", 40, size);
    return Acad::eOk;
}
double AcDbDatabase::ltscale() const {
    double v = 1.0;
    m_header.getReal("$LTSCALE", v);
    return v;
}

int AcDbDatabase::userInt(int n) const {
    long long v = 0;
    // The number becomes part of the variable's name: userInt(3) reads $USERI3.
    m_header.getInt("$USERI" + std::to_string(n), v);
    return static_cast<int>(v);
}
Acad::ErrorStatus AcDbDatabase::setUserInt(int n, int v) {
    m_header.setInt("$USERI" + std::to_string(n), 70, v);
    return Acad::eOk;
}
double AcDbDatabase::userReal(int n) const {
    double v = 0;
    m_header.getReal("$USERR" + std::to_string(n), v);
    return v;
}
Acad::ErrorStatus AcDbDatabase::setUserReal(int n, double v) {
    m_header.setReal("$USERR" + std::to_string(n), 40, v);
    return Acad::eOk;
}

// ---- files ----

Acad::ErrorStatus AcDbDatabase::readDxfFile(const ACHAR* fileName) {
    auto& formats = zk::db::fileFormats();
    if (!formats.read) return Acad::eNotImplementedYet;
    // The text of an earlier failure is dropped, so m_fileError describes the latest attempt only.
    m_fileError.clear();
    Acad::ErrorStatus es = formats.read(this, zk::wideToUtf8(fileName ? fileName : L""), m_fileError);
    if (es == Acad::eOk) {
        m_fileName = fileName;
        // The changes made by reading are counted like others; moving the mark makes a drawing
        // just read count as unchanged. After a failure both name and mark stay as they were.
        m_savedChanges = m_changeCount;
    }
    return es;
}

// Writes a copy: neither the file name nor the saved mark changes, which sets it apart from
// saveAs. The arguments for precision, version and thumbnail have no effect.
Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR* fileName, int, AcDb::AcDbDwgVersion, bool) {
    auto& formats = zk::db::fileFormats();
    if (!formats.write) return Acad::eNotImplementedYet;
    m_fileError.clear();
    return formats.write(this, zk::wideToUtf8(fileName ? fileName : L""), m_fileError);
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool, AcDb::AcDbDwgVersion ver, void*) {
    // Uses the same writer as dxfOut, so the format is the same whatever version is passed; the 16
    // fills a parameter that is ignored there.
    Acad::ErrorStatus es = dxfOut(fileName, 16, ver, false);
    if (es == Acad::eOk) {
        m_fileName = fileName;
        m_savedChanges = m_changeCount;
    }
    return es;
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& pOutput) const {
    // The pointer leads into the database's own string and holds only until the name changes or
    // the database goes.
    pOutput = m_fileName.c_str();
    return Acad::eOk;
}

// ---- host services ----

void AcDbDatabase::entitiesInBox(const zk::db::Box2& box, bool within, AcDbObjectIdArray& out) const {
    // A key of the index is the address of a slot, turned back into an id here. The count of
    // visits grows with each hit.
    auto visit = [&](zk::db::SpatialIndex::Key k) {
        ++m_visits;
        out.append(AcDbObjectId(reinterpret_cast<Stub*>(k)));
    };
    // Changes only mark or queue slots, so the index has to be brought up to date before it is
    // asked.
    buildStaleIndex();
    if (within) m_index.queryWithin(box, visit);
    else m_index.queryIntersecting(box, visit);
}

namespace {

// Model-space entities whose boxes the index holds.
AcDbEntity* indexedEntity(zk::db::Stub& s, AcDbObjectId modelSpace) {
    auto* ent = AcDbEntity::cast(s.obj);
    return ent != nullptr && !s.erased && ent->ownerId() == modelSpace ? ent : nullptr;
}

// The index keeps the slots' keys alone and reads their boxes where they are kept.
const zk::db::Box2& slotBox(zk::db::SpatialIndex::Key key) { return reinterpret_cast<zk::db::Stub*>(key)->box; }

void keepBox(zk::db::Stub& s, AcDbEntity* ent) {
    AcDbExtents ext;
    // An entity without extents keeps the indexed flag false that the caller has set, and so stays
    // out of the index.
    if (ent->getGeomExtents(ext) != Acad::eOk) return;
    s.box = {ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y};
    s.indexed = true;
}

// Finds the boxes of the slots' model-space entities. Those that may be measured on any thread
// are measured on several threads, each over its own run of slots (texts and annotations
// dominate: measuring goes through the shared font library); the others, which may fill caches
// they share, afterwards on this thread.
void keepBoxes(std::deque<zk::db::Stub>& stubs, AcDbObjectId modelSpace, bool useKnownBoxes) {
    constexpr std::size_t kPerThread = 4096;  // below this the threads cost more than they save
    // One thread for each full 4096 slots, limited by the processor and to 8. With 10000 slots
    // that is 10000 / 4096 = 2 threads. The lower bound of 1 also covers small drawings and a
    // hardware_concurrency() of 0.
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), stubs.size() / kPerThread), 1, 8);
    // Each run has a list of its own, so the threads need no lock to add to it.
    std::vector<std::vector<zk::db::Stub*>> onThisThread(threads);
    auto measureRun = [&stubs, &onThisThread, modelSpace, useKnownBoxes](std::size_t run, std::size_t first,
                                                                         std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            zk::db::Stub& s = stubs[i];
            // Read before the flags are reset just below. A known box is good for one build; later
            // ones measure again.
            const bool known = useKnownBoxes && s.boxKnown;
            s.indexed = false;
            s.indexPending = false;
            s.boxKnown = false;
            AcDbEntity* ent = indexedEntity(s, modelSpace);
            if (ent == nullptr) continue;
            if (known) s.indexed = true;
            else if (zk::db::drawsOnAnyThread(ent)) keepBox(s, ent);
            else onThisThread[run].push_back(&s);
        }
    };
    std::vector<std::thread> workers;
    // Rounded up so that the runs cover all slots: 10001 slots on 2 threads give a step of 5001,
    // and the second run goes from 5001 to 10001. The minimum keeps the last runs from passing the
    // end.
    const std::size_t step = (stubs.size() + threads - 1) / threads;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(measureRun, t, std::min(stubs.size(), t * step), std::min(stubs.size(), (t + 1) * step));
    // The first run is done by the calling thread, which is why the loop above starts at 1.
    measureRun(0, 0, std::min(stubs.size(), step));
    // All workers must have ended before the rest is measured, since those entities may touch
    // caches that a worker could be using.
    for (std::thread& w : workers) w.join();
    for (const auto& run : onThisThread)
        for (zk::db::Stub* s : run) keepBox(*s, AcDbEntity::cast(s->obj));
}

}  // namespace

void AcDbDatabase::buildStaleIndex() const {
    if (!m_indexStale) {
        insertPendingIndex();
        return;
    }
    m_indexStale = false;
    m_index.clear();
    // The full build looks at every slot, including the queued ones, and keepBoxes resets their
    // pending flags, so the queue can simply be emptied.
    m_indexPending.clear();
    m_visits += m_stubs.size();
    // Each entity's box is kept in its slot; the index is packed from the slots.
    auto& stubs = const_cast<std::deque<zk::db::Stub>&>(m_stubs);
    zk::db::prepareForThreads(*this);
    keepBoxes(stubs, m_modelSpace, m_readBoxes);
    // Boxes that came with the file serve the first build only; after that entities may have
    // changed.
    m_readBoxes = false;
    std::vector<zk::db::SpatialIndex::Key> keys;
    keys.reserve(m_stubs.size());
    for (auto& s : stubs)
        if (s.indexed) keys.push_back(reinterpret_cast<zk::db::SpatialIndex::Key>(&s));
    // Packing takes all keys at once and reads their boxes through slotBox, so the boxes must be
    // final by now.
    m_index.bulkLoad(keys, slotBox);
}

void AcDbDatabase::queueForIndex(zk::db::Stub* s) {
    // The flag, not the list, says whether a slot still waits. A slot may thus stand in the list
    // twice or be withdrawn by clearing its flag, without a search.
    s->indexPending = true;
    m_indexPending.push_back(s);
}

// Works in two passes. The first measures the queued entities and leaves the pending flag set only
// on those that can go in; the second puts these into the index, either by packing it anew or one
// by one.
void AcDbDatabase::insertPendingIndex() const {
    if (m_indexPending.empty()) return;
    using Key = zk::db::SpatialIndex::Key;
    // The boxes of the new entities, found now; one the index refuses (no extents, not finite)
    // is left out, as an insert would leave it.
    for (zk::db::Stub* s : m_indexPending) {
        if (!s->indexPending) continue;
        AcDbEntity* ent = indexedEntity(*s, m_modelSpace);
        AcDbExtents ext;
        s->indexPending = ent != nullptr && ent->getGeomExtents(ext) == Acad::eOk;
        if (!s->indexPending) continue;
        s->box = {ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y};
        s->indexPending = std::isfinite(s->box.minX) && std::isfinite(s->box.minY) && std::isfinite(s->box.maxX) &&
                          std::isfinite(s->box.maxY);
    }
    // The limit is a quarter of the indexed number: with 1000 entries, 250 new ones cause a new
    // packing and 249 are inserted singly. An empty index is always packed.
    if (m_indexPending.size() * 4 >= m_index.size()) {
        // Many new entries against what is indexed: the whole tree packed again from the kept
        // boxes is cheaper than inserting them one by one.
        std::vector<Key> keys;
        keys.reserve(m_index.size() + m_indexPending.size());
        m_visits += m_stubs.size();
        // Packing replaces the whole tree, so the entries already indexed have to be collected
        // along with the new ones.
        for (auto& s : const_cast<std::deque<zk::db::Stub>&>(m_stubs)) {
            if (s.indexPending) s.indexed = true;
            s.indexPending = false;
            if (s.indexed) keys.push_back(reinterpret_cast<Key>(&s));
        }
        m_index.bulkLoad(keys, slotBox);
    } else {
        for (zk::db::Stub* s : m_indexPending) {
            if (!s->indexPending) continue;  // left again before it went in, or queued twice
            // Cleared before the insert, so a second entry of the same slot is passed over and the
            // key does not go in twice.
            s->indexPending = false;
            s->indexed = m_index.insert(reinterpret_cast<Key>(s), s->box);
        }
    }
    m_indexPending.clear();
}

std::vector<AcDbObjectId> AcDbDatabase::openObjects() const {
    std::vector<AcDbObjectId> out;
    out.reserve(m_open.size());
    for (Stub* s : m_open) out.push_back(AcDbObjectId(s));
    // Sorting by handle gives the same order on every run, whereas slot addresses would vary.
    std::sort(out.begin(), out.end(), [](AcDbObjectId a, AcDbObjectId b) { return a.stub()->handle < b.stub()->handle; });
    return out;
}

void AcDbDatabase::noteNewClassHeld(const AcRxClass* cls) {
    // The latest class is remembered separately, in addition to the list, which holds each class
    // once.
    m_lastHeldClass = cls;
    if (std::find(m_heldClasses.begin(), m_heldClasses.end(), cls) == m_heldClasses.end()) m_heldClasses.push_back(cls);
}

void AcDbDatabase::noteOpen(Stub* s, bool open) {
    if (open) m_open.insert(s);
    else m_open.erase(s);
}

void AcDbDatabase::addObserver(zk::db::DatabaseObserver* o) {
    // An observer added twice is still called only once for each event. The list holds plain
    // pointers, so an observer must remove itself before it is destroyed.
    if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end()) m_observers.push_back(o);
}
void AcDbDatabase::removeObserver(zk::db::DatabaseObserver* o) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}
void AcDbDatabase::notifyAppended(const AcDbObject* obj) {
    // This loop and the two below run over the list itself, unlike the destructor, so an observer
    // must not add or remove observers during these calls.
    for (auto* o : m_observers) o->objectAppended(this, obj);
}
void AcDbDatabase::notifyModified(const AcDbObject* obj) {
    for (auto* o : m_observers) o->objectModified(this, obj);
}
void AcDbDatabase::notifyErased(const AcDbObject* obj, bool erased) {
    for (auto* o : m_observers) o->objectErased(this, obj, erased);
}

// ---- ids ----

bool AcDbObjectId::isValid() const { return m_stub != nullptr && m_stub->obj != nullptr; }
// Erasing sets a flag and leaves the object in its slot, so an id can be erased and valid at the
// same time.
bool AcDbObjectId::isErased() const { return m_stub != nullptr && m_stub->erased; }
AcDbDatabase* AcDbObjectId::database() const { return m_stub ? m_stub->db : nullptr; }
// A null id gives handle 0, which belongs to no object.
AcDbHandle AcDbObjectId::handle() const { return AcDbHandle(m_stub ? m_stub->handle : 0); }
AcRxClass* AcDbObjectId::objectClass() const { return m_stub && m_stub->obj ? m_stub->obj->isA() : nullptr; }

// The caller fills in pair.key and gets the whole stored pair back; when the key is unknown, pair
// is left as it was.
bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
    auto it = m_map.find(pair.key);
    if (it == m_map.end()) return false;
    pair = it->second;
    return true;
}

AcDbObjectId AcDbIdMapping::lookup(AcDbObjectId key) const {
    auto it = m_map.find(key);
    // An unknown key gives the null id, so a caller cannot tell it from a key that was mapped to
    // null; compute() makes that difference.
    return it == m_map.end() ? AcDbObjectId::kNull : it->second.value;
}
