/*
 * Finds symbol table records by name, adds missing ones on request, and gives the name of a record
 * from its id. The wide-string lookup does the work on the table; the UTF-8 versions put a small
 * cache for each thread in front. Those caches hold for one value of symbolNameGeneration() and
 * are emptied once it has changed.
 */
#include "db/SymbolLookup.h"

#include <cstdint>
#include <vector>

#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"

namespace zk::db {

// Makes a record of the class that belongs to the slot. The caller owns it until a table accepts
// it; kTableCount is no table and gives null.
static AcDbSymbolTableRecord* newRecord(AcDbDatabase::TableSlot slot) {
    switch (slot) {
        case AcDbDatabase::kBlock: return new AcDbBlockTableRecord();
        case AcDbDatabase::kLayer: return new AcDbLayerTableRecord();
        case AcDbDatabase::kStyle: return new AcDbTextStyleTableRecord();
        case AcDbDatabase::kLinetype: return new AcDbLinetypeTableRecord();
        case AcDbDatabase::kRegApp: return new AcDbRegAppTableRecord();
        case AcDbDatabase::kView: return new AcDbViewTableRecord();
        case AcDbDatabase::kUcs: return new AcDbUCSTableRecord();
        case AcDbDatabase::kVport: return new AcDbViewportTableRecord();
        case AcDbDatabase::kDimStyle: return new AcDbDimStyleTableRecord();
        case AcDbDatabase::kTableCount: break;
    }
    return nullptr;
}

AcDbObjectId recordByName(AcDbDatabase* db, AcDbDatabase::TableSlot slot, std::wstring_view name, bool create) {
    if (db == nullptr) return AcDbObjectId::kNull;
    AcDbObjectId tableId = db->tableId(slot);
    auto* table = tableId.isNull() ? nullptr : AcDbSymbolTable::cast(tableId.stub()->obj);
    if (table == nullptr) return AcDbObjectId::kNull;
    std::wstring key(name);
    AcDbObjectId id;
    if (table->getAt(key.c_str(), id) == Acad::eOk) return id;
    // An empty name is looked up but no record is made for it.
    if (!create || key.empty()) return AcDbObjectId::kNull;
    AcDbSymbolTableRecord* rec = newRecord(slot);
    rec->setName(key.c_str());
    // A refused record still belongs to this function and is deleted; one that was added must be
    // closed instead.
    if (table->add(id, rec) != Acad::eOk) {
        delete rec;
        return AcDbObjectId::kNull;
    }
    rec->close();
    return id;
}

std::wstring recordName(AcDbObjectId id) {
    if (id.isNull() || id.stub()->obj == nullptr) return {};
    auto* rec = AcDbSymbolTableRecord::cast(id.stub()->obj);
    return rec ? rec->name() : std::wstring();
}


namespace {
// Records found from names as files spell them (UTF-8), for the current database and state of
// the symbol tables: most drawings name a handful of layers and styles over and over.
struct NameLookups {
    struct Entry {
        AcDbDatabase::TableSlot slot;
        std::string name;
        AcDbObjectId id;
    };
    const AcDbDatabase* db = nullptr;
    // The largest value stands for no state seen yet, so a first lookup normally finds the cache
    // out of date.
    std::uint64_t generation = ~0ull;
    std::vector<Entry> entries;
};
// The UTF-8 names of records, for the current state of the symbol tables.
struct RecordNames {
    struct Entry {
        const Stub* stub;
        std::string utf8;
    };
    std::uint64_t generation = ~0ull;
    std::vector<Entry> entries;
};
constexpr std::size_t kMaxCached = 64;
}  // namespace

AcDbObjectId recordByName(AcDbDatabase* db, AcDbDatabase::TableSlot slot, std::string_view utf8, bool create) {
    thread_local NameLookups cache;
    // The generation is not stored here but after the lookup below, which may itself change it.
    if (cache.db != db || cache.generation != symbolNameGeneration()) {
        cache.entries.clear();
        cache.db = db;
    }
    for (const auto& e : cache.entries)
        if (e.slot == slot && e.name == utf8) return e.id;
    AcDbObjectId id = recordByName(db, slot, zk::utf8ToWide(utf8), create);
    // Making a record changes the tables: what was found before is looked up again.
    if (cache.generation != symbolNameGeneration()) {
        cache.entries.clear();
        cache.generation = symbolNameGeneration();
    }
    // A full cache takes no more entries: names beyond the first 64 are looked up in the table
    // each time until the next clearing.
    if (cache.entries.size() < kMaxCached) cache.entries.push_back({slot, std::string(utf8), id});
    return id;
}

// The reference points into this thread's cache, so a later call that adds or clears entries can
// end its life. Copy the string to keep it longer.
const std::string& recordNameUtf8(AcDbObjectId id) {
    thread_local RecordNames cache;
    static const std::string none;
    if (id.isNull() || id.stub()->obj == nullptr) return none;
    if (cache.generation != symbolNameGeneration()) {
        cache.entries.clear();
        cache.generation = symbolNameGeneration();
    }
    for (const auto& e : cache.entries)
        if (e.stub == id.stub()) return e.utf8;
    auto* rec = AcDbSymbolTableRecord::cast(id.stub()->obj);
    if (rec == nullptr) return none;
    // Unlike the lookup by name, a full cache is emptied here and starts again with this record.
    if (cache.entries.size() >= kMaxCached) cache.entries.clear();
    cache.entries.push_back({id.stub(), zk::wideToUtf8(rec->name())});
    return cache.entries.back().utf8;
}

}  // namespace zk::db
