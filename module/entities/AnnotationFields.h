// How the annotations' own kinds of field are filed: texts held as CString, and the line
// weight and colour held as 16-bit numbers and written as signed 16-bit groups.
#pragma once
#include "base/AcutString.h"
#include "db/FieldTable.h"
#include "db/LineWeights.h"
#include "win/CString.h"

namespace zk::module {

struct TextField {
    static void dwgOut(AcDbDwgFiler* f, const CString& v) { f->writeString(v.GetString()); }
    static void dwgIn(AcDbDwgFiler* f, CString& v) {
        ACHAR* buffer = nullptr;
        f->readString(&buffer);
        v = buffer != nullptr ? buffer : L"";
        acutDelBuffer(buffer);
    }
    static void dxfOut(AcDbDxfFiler* f, int code, const CString& v) { f->writeString(code, v.GetString()); }
    static CString dxfIn(AcDbDxfFiler* f, const zk::db::DxfItem& item) { return f->toString(item).c_str(); }
};

// Written signed, so that "by layer" (-1) stays in range.
struct Int16Field : zk::db::FieldKind<Adesk::UInt16> {
    static void dxfOut(AcDbDxfFiler* f, int code, Adesk::UInt16 v) { f->writeInt16(code, static_cast<Adesk::Int16>(v)); }
};

// A stored value that is no weight goes out as "by layer"; one read that is no weight is
// told of and read as "by layer".
struct LineWeightField : zk::db::FieldKind<Adesk::UInt16> {
    static void dxfOut(AcDbDxfFiler* f, int code, Adesk::UInt16 v) {
        f->writeInt16(code, static_cast<Adesk::Int16>(zk::db::toLineWeight(static_cast<Adesk::Int16>(v))));
    }
    static Adesk::UInt16 dxfIn(AcDbDxfFiler* f, const zk::db::DxfItem& item) {
        return static_cast<Adesk::UInt16>(zk::db::readLineWeight(f, f->toInt(item), item.code));
    }
};

}  // namespace zk::module
