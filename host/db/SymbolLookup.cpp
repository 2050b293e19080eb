#include "db/SymbolLookup.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"

namespace zk::db {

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
    if (!create || key.empty()) return AcDbObjectId::kNull;
    AcDbSymbolTableRecord* rec = newRecord(slot);
    rec->setName(key.c_str());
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

}  // namespace zk::db
