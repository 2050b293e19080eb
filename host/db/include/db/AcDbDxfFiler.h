// DXF filer interface: objects write and read their DXF groups through it. Host classes use
// the group interface (one group at a time, numbers and texts parsed by the filer); module
// classes may use the result-buffer interface of the platform.
#pragma once
#include <string>
#include <string_view>
#include "base/AcadStatus.h"
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "db/AdsCodes.h"
#include "db/DxfNumber.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "rx/AcRxObject.h"

namespace zk::db {
// One group as read: its code and its value text (UTF-8, caret codes decoded), with the
// number the reader may have parsed from it already.
struct DxfItem {
    int code = 0;
    std::string_view text;
    DxfNumber number;
};
}  // namespace zk::db

class AcDbDxfFiler : public AcRxObject {
public:
    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual void setFilerStatus(Acad::ErrorStatus es) = 0;
    virtual AcDb::FilerType filerType() const { return AcDb::kFileFiler; }
    virtual AcDbDatabase* database() const = 0;
    virtual int precision() const { return 16; }
    virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& ver,
                                         AcDb::MaintenanceReleaseVersion& maint) const {
        ver = AcDb::kDHL_CURRENT;
        maint = AcDb::kMReleaseCurrent;
        return Acad::eOk;
    }

    // ---- reading, group interface ----
    // Next group of the current object; false at its end (a 0 group, not consumed) or at
    // its extended data (a 1001 group, not consumed).
    virtual bool nextItem(zk::db::DxfItem& item) = 0;
    // Gives the last group back to be read again.
    virtual void pushBackItem() = 0;
    // The subclass marker (group 100) last read for this object, empty before the first.
    virtual std::string_view currentSubclass() const = 0;
    virtual double toDouble(const zk::db::DxfItem& item) = 0;
    virtual Adesk::Int64 toInt(const zk::db::DxfItem& item) = 0;
    virtual std::wstring toString(const zk::db::DxfItem& item) = 0;
    // The object a handle group refers to (its id exists before the object is read).
    virtual AcDbObjectId toObjectId(const zk::db::DxfItem& item) = 0;
    // Reads a point from the group just read (x) and the y and z groups after it.
    virtual AcGePoint3d toPoint(const zk::db::DxfItem& xItem) = 0;
    // Keeps a group the class does not know, to write it back unchanged.
    virtual void keepUnknown(AcDbObject* obj, const zk::db::DxfItem& item) = 0;
    // True (and consumes it) when the next group is the subclass marker of that name.
    virtual bool atSubclassData(const ACHAR* subClassName) = 0;
    virtual bool atEOF() = 0;
    virtual bool atEndOfObject() = 0;
    virtual bool atExtendedData() = 0;
    // Tells the reader's user of a value the object mended as it read it (the reader adds the line).
    virtual void warn(std::string_view message) {}

    // ---- reading, result-buffer interface ----
    // Reads the next group of the current object into rb (strings on the host heap);
    // eEndOfObject at its end.
    virtual Acad::ErrorStatus readResBuf(resbuf* rb) = 0;
    Acad::ErrorStatus readItem(resbuf* rb) { return readResBuf(rb); }

    // ---- writing ----
    virtual Acad::ErrorStatus writeText(int code, std::string_view utf8) = 0;
    virtual Acad::ErrorStatus writeDouble(int code, double v, int prec = 16) = 0;
    virtual Acad::ErrorStatus writeInt(int code, Adesk::Int64 v) = 0;
    virtual Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus writeHandle(int code, const AcDbHandle& h) = 0;
    // Writes back what keepUnknown kept for the object under this subclass marker.
    virtual Acad::ErrorStatus writeKept(const AcDbObject* obj, std::string_view subclass) = 0;
    Acad::ErrorStatus writeResBuf(const resbuf& rb);

    Acad::ErrorStatus writeString(int code, const ACHAR* s);
    Acad::ErrorStatus writeString(int code, const std::wstring& s) { return writeString(code, s.c_str()); }
    Acad::ErrorStatus writeInt8(int code, Adesk::Int8 v) { return writeInt(code, v); }
    Acad::ErrorStatus writeInt16(int code, Adesk::Int16 v) { return writeInt(code, v); }
    Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 v) { return writeInt(code, v); }
    Acad::ErrorStatus writeInt32(int code, Adesk::Int32 v) { return writeInt(code, v); }
    Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 v) { return writeInt(code, v); }
    Acad::ErrorStatus writeInt64(int code, Adesk::Int64 v) { return writeInt(code, v); }
    Acad::ErrorStatus writeBool(int code, bool v) { return writeInt(code, v ? 1 : 0); }
    Acad::ErrorStatus writeBoolean(int code, bool v) { return writeInt(code, v ? 1 : 0); }
    Acad::ErrorStatus writeReal(int code, double v) { return writeDouble(code, v); }
    Acad::ErrorStatus writeAngle(int code, double v) { return writeDouble(code, v); }
    // A point as the groups code, code+10, code+20 (z left out when dims is 2).
    Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& p, int prec = 16);
    Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& p, int prec = 16);
    Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& v, int prec = 16);
    Acad::ErrorStatus writeSubclass(const char* name) { return writeText(100, name); }
    Acad::ErrorStatus writeHardOwnershipId(int code, const AcDbObjectId& id) { return writeObjectId(code, id); }
    Acad::ErrorStatus writeSoftOwnershipId(int code, const AcDbObjectId& id) { return writeObjectId(code, id); }
    Acad::ErrorStatus writeHardPointerId(int code, const AcDbObjectId& id) { return writeObjectId(code, id); }
    Acad::ErrorStatus writeSoftPointerId(int code, const AcDbObjectId& id) { return writeObjectId(code, id); }
    // The platform's overloaded writeItem.
    Acad::ErrorStatus writeItem(int code, const ACHAR* s) { return writeString(code, s); }
    Acad::ErrorStatus writeItem(int code, double v) { return writeDouble(code, v); }
    Acad::ErrorStatus writeItem(int code, int v) { return writeInt(code, v); }
    Acad::ErrorStatus writeItem(int code, const AcGePoint3d& p) { return writePoint3d(code, p); }
    Acad::ErrorStatus writeItem(int code, const AcGeVector3d& v) { return writeVector3d(code, v); }
    Acad::ErrorStatus writeItem(int code, const AcDbObjectId& id) { return writeObjectId(code, id); }
    Acad::ErrorStatus writeItem(const resbuf& rb) { return writeResBuf(rb); }
};
