// A drawing: its objects by id and handle, symbol tables, named-object dictionary, header
// variables, spatial index of model space, undo by command, files, clone and write-block.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "db/AcDbObject.h"
#include "db/DbStub.h"
#include "db/HandleTable.h"
#include "db/HeaderVars.h"
#include "db/SpatialIndex.h"
#include "db/UndoManager.h"
#include "ge/AcGePoint3d.h"

class AcDbBlockTable;
class AcDbLayerTable;
class AcDbTextStyleTable;
class AcDbLinetypeTable;
class AcDbRegAppTable;
class AcDbViewTable;
class AcDbUCSTable;
class AcDbViewportTable;
class AcDbDimStyleTable;
class AcDbSymbolTable;
class AcDbDictionary;
class AcDbEntity;
class AcDbIdMapping;

namespace zk::db {
struct Stub;
class ObjectAccess;

// Observers of object changes (the editor keeps selections and previews in step).
class DatabaseObserver {
public:
    virtual ~DatabaseObserver() = default;
    virtual void objectAppended(AcDbDatabase* db, const AcDbObject* obj) {}
    virtual void objectModified(AcDbDatabase* db, const AcDbObject* obj) {}
    virtual void objectErased(AcDbDatabase* db, const AcDbObject* obj, bool erased) {}
    // The database is being destroyed: its objects and ids are about to go.
    virtual void databaseToBeDestroyed(AcDbDatabase* db) {}
};

// How files are read and written; set by the file-format layer at start-up.
// Told how far a long read or write has come: done out of total. A meter ends when released.
using FileProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;
struct FileFormats {
    std::function<Acad::ErrorStatus(AcDbDatabase*, const std::string& path, std::string& error)> read;
    std::function<Acad::ErrorStatus(const AcDbDatabase*, const std::string& path, std::string& error)> write;
    // The application's meter for reading (writing false) or writing a file; none when unset.
    std::function<FileProgress(bool writing, const std::string& path)> meter;
};
FileFormats& fileFormats();

// Content of a drawing's file that the database does not model (unknown sections, class
// records), kept by the file reader for the writer.
struct FileExtras {
    virtual ~FileExtras() = default;
};
}  // namespace zk::db

class AcDbDatabase : public AcRxObject {
public:
    // A new drawing with the standard tables, model and paper space and layer "0";
    // buildDefaultDrawing false gives an empty database for a file to be read into.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // ---- tables and dictionaries ----
    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getViewTable(AcDbViewTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getUCSTable(AcDbUCSTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getViewportTable(AcDbViewportTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& p, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& p, AcDb::OpenMode mode = AcDb::kForRead) { return getBlockTable(p, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& p, AcDb::OpenMode mode = AcDb::kForRead) { return getLayerTable(p, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& p, AcDb::OpenMode mode = AcDb::kForRead) { return getTextStyleTable(p, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& p, AcDb::OpenMode mode = AcDb::kForRead) { return getLinetypeTable(p, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& p, AcDb::OpenMode mode = AcDb::kForRead) { return getRegAppTable(p, mode); }
    AcDbObjectId blockTableId() const { return m_tables[kBlock]; }
    AcDbObjectId layerTableId() const { return m_tables[kLayer]; }
    AcDbObjectId textStyleTableId() const { return m_tables[kStyle]; }
    AcDbObjectId linetypeTableId() const { return m_tables[kLinetype]; }
    AcDbObjectId regAppTableId() const { return m_tables[kRegApp]; }
    AcDbObjectId viewTableId() const { return m_tables[kView]; }
    AcDbObjectId UCSTableId() const { return m_tables[kUcs]; }
    AcDbObjectId viewportTableId() const { return m_tables[kVport]; }
    AcDbObjectId dimStyleTableId() const { return m_tables[kDimStyle]; }
    AcDbObjectId namedObjectsDictionaryId() const { return m_namedDict; }
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& p, AcDb::OpenMode mode = AcDb::kForRead);
    AcDbObjectId modelSpaceId() const { return m_modelSpace; }
    AcDbObjectId paperSpaceId() const { return m_paperSpace; }
    AcDbObjectId currentSpaceId() const { return m_modelSpace; }
    AcDbObjectId byLayerLinetype() const;
    AcDbObjectId byBlockLinetype() const;
    AcDbObjectId continuousLinetype() const;
    AcDbObjectId layerZero() const;

    // ---- objects ----
    // Gives the object an id and a handle in this database (open for write until closed).
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& objId, AcDbObject* pObj);
    Acad::ErrorStatus addAcDbObject(AcDbObject* pObj);
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound,
                                      const AcDbHandle& objHandle, Adesk::UInt32 xRefId = 0);
    // The handle the next new object gets; null once the last handle there is has been used.
    AcDbHandle handseed() const { return AcDbHandle(m_nextHandle); }
    bool handlesExhausted() const { return m_nextHandle == 0; }
    // New objects get handles from seed on, unless handles above it are in use already.
    void setHandseed(const AcDbHandle& seed) {
        if (!handlesExhausted() && seed.value() > m_nextHandle) m_nextHandle = seed.value();
    }
    // While a file is read, objects made by the reader get their handles only once every
    // handle of the file is known (above all of them), so that none takes a handle the file
    // gives an object further on. assignDeferredHandles is false when the handles run out.
    void deferNewHandles() { m_deferHandles = true; }
    bool assignDeferredHandles();
    // A slot with a new handle (deferred while a file is read); null when handles have run out.
    AcDbObjectId newObjectId();
    // Number of objects with ids (erased ones included).
    size_t numObjects() const { return m_stubs.size(); }
    template <class F>
    void forEachObjectId(F f) const {
        m_visits += m_stubs.size();
        for (auto& s : m_stubs) f(AcDbObjectId(const_cast<zk::db::Stub*>(&s)));
    }
    // Objects the database has visited so far: each open, each object undone, each hit of a
    // box query and each object passed over by a walk of the whole drawing. A test hook: the
    // cost of a command is to follow what it touches, not what the drawing holds.
    std::uint64_t objectVisits() const { return m_visits; }

    // ---- header and current settings ----
    zk::db::HeaderVars& headerVars() { return m_header; }
    const zk::db::HeaderVars& headerVars() const { return m_header; }
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId textstyle() const;
    Acad::ErrorStatus setTextstyle(AcDbObjectId styleId);
    AcDbObjectId celtype() const;
    Acad::ErrorStatus setCeltype(AcDbObjectId linetypeId);
    Adesk::UInt16 cecolorIndex() const;
    Acad::ErrorStatus setCecolorIndex(Adesk::UInt16 index);
    AcDb::LineWeight celweight() const;
    Acad::ErrorStatus setCelweight(AcDb::LineWeight lw);
    double textsize() const;
    Acad::ErrorStatus setTextsize(double size);
    double ltscale() const;
    int useri1() const { return userInt(1); }
    int useri2() const { return userInt(2); }
    int useri3() const { return userInt(3); }
    int useri4() const { return userInt(4); }
    int useri5() const { return userInt(5); }
    Acad::ErrorStatus setUseri1(int v) { return setUserInt(1, v); }
    Acad::ErrorStatus setUseri2(int v) { return setUserInt(2, v); }
    Acad::ErrorStatus setUseri3(int v) { return setUserInt(3, v); }
    Acad::ErrorStatus setUseri4(int v) { return setUserInt(4, v); }
    Acad::ErrorStatus setUseri5(int v) { return setUserInt(5, v); }
    double userr1() const { return userReal(1); }
    double userr2() const { return userReal(2); }
    double userr3() const { return userReal(3); }
    double userr4() const { return userReal(4); }
    double userr5() const { return userReal(5); }
    Acad::ErrorStatus setUserr1(double v) { return setUserReal(1, v); }
    Acad::ErrorStatus setUserr2(double v) { return setUserReal(2, v); }
    Acad::ErrorStatus setUserr3(double v) { return setUserReal(3, v); }
    Acad::ErrorStatus setUserr4(double v) { return setUserReal(4, v); }
    Acad::ErrorStatus setUserr5(double v) { return setUserReal(5, v); }

    // ---- files ----
    Acad::ErrorStatus readDxfFile(const ACHAR* fileName);
    Acad::ErrorStatus dxfOut(const ACHAR* fileName, int precision = 16,
                             AcDb::AcDbDwgVersion dwgVer = AcDb::kDHL_CURRENT, bool saveThumbnailImage = false);
    // Our drawings are DXF files: saveAs writes DXF whatever the extension.
    Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bBakAndRename = true,
                             AcDb::AcDbDwgVersion dwgVer = AcDb::kDHL_CURRENT, void* pSecParams = nullptr);
    Acad::ErrorStatus getFilename(const ACHAR*& pOutput) const;
    void setFilename(const std::wstring& name) { m_fileName = name; }
    // The message of the last failed read or write.
    const std::string& lastFileError() const { return m_fileError; }
    // Objects were added, changed or erased since the drawing was made, read or saved.
    bool hasUnsavedChanges() const { return m_changeCount != m_savedChanges; }
    // What the file read had wrong and its reader mended, each message with its line.
    const std::vector<std::string>& readWarnings() const { return m_readWarnings; }
    void setReadWarnings(std::vector<std::string> warnings) { m_readWarnings = std::move(warnings); }

    // ---- clone and write-block ----
    // Copies the objects (and what they own) into the owner, in this database.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                       AcDbIdMapping& idMap, bool deferXlation = false);
    // A new database holding copies of the entities, moved so that basePoint is the origin.
    Acad::ErrorStatus wblock(AcDbDatabase*& pOutputDb, const AcDbObjectIdArray& outObjIds,
                             const AcGePoint3d& basePoint);
    // A new database holding a copy of the whole drawing.
    Acad::ErrorStatus wblock(AcDbDatabase*& pOutputDb);

    // ---- host services ----
    zk::db::SpatialIndex& spatialIndex() { buildStaleIndex(); return m_index; }
    const zk::db::SpatialIndex& spatialIndex() const { buildStaleIndex(); return m_index; }
    // Model-space entities whose boxes meet the window (crossing) or lie in it.
    void entitiesInBox(const zk::db::Box2& box, bool within, AcDbObjectIdArray& out) const;
    zk::db::UndoManager& undoManager() { return m_undo; }
    void addObserver(zk::db::DatabaseObserver* o);
    void removeObserver(zk::db::DatabaseObserver* o);
    // Builds the standard tables, dictionaries and records a drawing needs (those missing).
    void ensureStandardContents();
    // Puts every model-space entity in the spatial index (after reading a file). The index is
    // built when it is next used, so that a drawing only converted never pays for it.
    void rebuildSpatialIndex() { m_indexStale = true; }
    // Lets the next index build take the boxes found while the file was read
    // (zk::db::BoxesWhileReading) for the entities that have not changed since, unless a text
    // style changes before it.
    void useBoxesFoundWhileReading() { m_readBoxes = true; }
    // Room for this many objects, before a file's objects are read.
    void reserveObjects(size_t count) { m_byHandle.reserve(count); }
    // Adds the application to the registered-application table when missing.
    AcDbObjectId ensureRegApp(const ACHAR* name);
    // Observers hear of each append, change (at close after write) and erase.
    void notifyAppended(const AcDbObject* obj);
    void notifyModified(const AcDbObject* obj);
    void notifyErased(const AcDbObject* obj, bool erased);
    // Ids of objects still open (by handle), for the host's after-command check; the
    // database keeps them as they are opened and closed, so asking costs what is open.
    // Counts the changes of objects (opened or closed for write, added, erased, undone); what
    // is found from several objects (a block reference's extents) is kept while it stays.
    std::uint64_t changeCount() const { return m_changeCount; }
    void noteChange() { ++m_changeCount; }
    // Ids of objects still open, for the host's after-command check.
    std::vector<AcDbObjectId> openObjects() const;
    // The classes of every object the drawing has held (read, made or copied in; erasing
    // forgets none), each once: what a drawing may hold is known without visiting its objects.
    const std::vector<const AcRxClass*>& heldClasses() const { return m_heldClasses; }
    // The DXF reader sets the table and dictionary ids it read.
    void setTableId(int slot, AcDbObjectId id) { m_tables[slot] = id; }
    AcDbObjectId tableId(int slot) const { return m_tables[slot]; }
    void setNamedObjectsDictionaryId(AcDbObjectId id) { m_namedDict = id; }
    void setModelSpaceId(AcDbObjectId id) { m_modelSpace = id; }
    void setPaperSpaceId(AcDbObjectId id) { m_paperSpace = id; }
    zk::db::FileExtras* fileExtras() const { return m_fileExtras.get(); }
    void setFileExtras(std::unique_ptr<zk::db::FileExtras> extras) { m_fileExtras = std::move(extras); }
    enum TableSlot { kBlock, kLayer, kStyle, kLinetype, kRegApp, kView, kUcs, kVport, kDimStyle, kTableCount };

private:
    friend class zk::db::ObjectAccess;
    zk::db::Stub* newStub(std::uint64_t handle);
    int userInt(int n) const;
    Acad::ErrorStatus setUserInt(int n, int v);
    double userReal(int n) const;
    Acad::ErrorStatus setUserReal(int n, double v);
    AcDbObjectId tableRecordByName(TableSlot slot, std::string_view headerVar, int code,
                                   const wchar_t* fallback) const;
    Acad::ErrorStatus setHeaderRecord(TableSlot slot, std::string_view headerVar, int code, AcDbObjectId id);
    void buildStaleIndex() const;
    void noteClassHeld(const AcRxClass* cls) {
        if (cls != m_lastHeldClass) noteNewClassHeld(cls);
    }
    void noteNewClassHeld(const AcRxClass* cls);
    // An object of this database was opened (first open) or closed (last close).
    void noteOpen(zk::db::Stub* s, bool open);
    // New entities go into the index at its next use, all at once: one by one, each insert
    // would cost more than the rest of making the entity.
    void queueForIndex(zk::db::Stub* s);
    void insertPendingIndex() const;

    std::deque<zk::db::Stub> m_stubs;
    zk::db::HandleTable m_byHandle;
    std::uint64_t m_nextHandle = 1;  // 0: every handle is taken
    bool m_deferHandles = false;
    std::uint64_t m_changeCount = 1;
    std::vector<zk::db::Stub*> m_deferred;  // slots waiting for their handles
    AcDbObjectId m_tables[kTableCount];
    AcDbObjectId m_namedDict, m_modelSpace, m_paperSpace;
    zk::db::HeaderVars m_header;
    mutable zk::db::SpatialIndex m_index;
    mutable bool m_indexStale = false;
    mutable bool m_readBoxes = false;  // the slots' known boxes serve the next index build
    std::unordered_set<zk::db::Stub*> m_open;
    mutable std::uint64_t m_visits = 0;
    mutable std::vector<zk::db::Stub*> m_indexPending;
    zk::db::UndoManager m_undo;
    std::vector<zk::db::DatabaseObserver*> m_observers;
    std::vector<const AcRxClass*> m_heldClasses;
    const AcRxClass* m_lastHeldClass = nullptr;
    std::wstring m_fileName;
    mutable std::string m_fileError;
    std::vector<std::string> m_readWarnings;
    std::unique_ptr<zk::db::FileExtras> m_fileExtras;
    std::uint64_t m_savedChanges = 0;  // changeCount() when the drawing was made, read or saved
};

// Pairs of source and clone ids made by a deep clone.
struct AcDbIdPair {
    AcDbObjectId key, value;
    bool isCloned = true, isPrimary = false, isOwnerXlated = true;
};
class AcDbIdMapping {
public:
    void assign(const AcDbIdPair& pair) { m_map[pair.key] = pair; }
    bool compute(AcDbIdPair& pair) const;
    AcDbObjectId lookup(AcDbObjectId key) const;
    AcDbDatabase* destDb() const { return m_dest; }
    void setDestDb(AcDbDatabase* db) { m_dest = db; }
    const std::unordered_map<AcDbObjectId, AcDbIdPair>& pairs() const { return m_map; }

private:
    std::unordered_map<AcDbObjectId, AcDbIdPair> m_map;
    AcDbDatabase* m_dest = nullptr;
};
