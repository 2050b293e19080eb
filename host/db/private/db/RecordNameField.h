// A field that refers to a symbol table record: copied as the id, filed in DXF by the record's
// name (made when a file names one the drawing lacks).
#pragma once
#include "db/FieldTable.h"
#include "db/SymbolLookup.h"

namespace zk::db {

inline constexpr wchar_t kNoFallbackName[] = L"";

// Slot: the table; Fallback: the name written for a null or nameless id.
template <AcDbDatabase::TableSlot Slot, const wchar_t* Fallback = kNoFallbackName>
struct RecordNameKind {
    static void dwgOut(AcDbDwgFiler* f, const AcDbObjectId& id) { f->writeHardPointerId(id); }
    static void dwgIn(AcDbDwgFiler* f, AcDbObjectId& id) { f->readHardPointerId(&id); }
    static void dxfOut(AcDbDxfFiler* f, int code, const AcDbObjectId& id) {
        const std::wstring name = recordName(id);
        f->writeString(code, name.empty() ? std::wstring(Fallback) : name);
    }
    static AcDbObjectId dxfIn(AcDbDxfFiler* f, const DxfItem& item) {
        return recordByName(f->database(), Slot, item.text, true);
    }
};

}  // namespace zk::db
