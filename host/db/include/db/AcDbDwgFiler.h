// Binary filer interface: objects write and read their fields through it for copies,
// undo snapshots, deep clone and write-block.
#pragma once
#include <string>
#include <vector>
#include "base/AcadStatus.h"
#include "db/AcCmColor.h"
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "db/AdsCodes.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector2d.h"
#include "ge/AcGeVector3d.h"
#include "rx/AcRxObject.h"

// Turns typed reads and writes into two pairs of virtual calls: readBytes and writeBytes for plain
// data, readObjectId and writeObjectId for references. A concrete filer supplies these and the
// status calls, and the typed helpers then work unchanged. The helpers add no tags or field names,
// so an object must read its fields in the order and with the types it wrote them.
class AcDbDwgFiler : public AcRxObject {
public:
    // Following the platform's pattern, an object can file a run of fields and return this status
    // at the end instead of testing each call.
    virtual Acad::ErrorStatus filerStatus() const = 0;
    // An object may file different fields for different purposes. Its read and write sides must
    // then branch the same way, or the fields after the branch no longer line up.
    virtual AcDb::FilerType filerType() const = 0;
    virtual void setFilerStatus(Acad::ErrorStatus es) = 0;
    virtual void resetFilerStatus() = 0;
    // Null unless a filer overrides it, so callers must allow for a filer with no database.
    virtual AcDbDatabase* database() const { return nullptr; }
    virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& ver,
                                         AcDb::MaintenanceReleaseVersion& maint) const {
        ver = AcDb::kDHL_CURRENT;
        maint = AcDb::kMReleaseCurrent;
        return Acad::eOk;
    }

    // The typed helpers pass the in-memory form of a value, so byte order and size are those of
    // the running machine.
    virtual Acad::ErrorStatus readBytes(void* buf, size_t n) = 0;
    virtual Acad::ErrorStatus writeBytes(const void* buf, size_t n) = 0;
    // Ids go through these so that a clone filer can translate them.
    virtual Acad::ErrorStatus readObjectId(AcDbObjectId* id) = 0;
    // An id written with writeBytes instead would bypass translation and still refer to the source
    // object in the copy.
    virtual Acad::ErrorStatus writeObjectId(const AcDbObjectId& id) = 0;

    // All four reference kinds end in the same virtual call, so a filer is not told whether an id
    // is an ownership or a pointer, hard or soft.
    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) { return readObjectId(id); }
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) { return readObjectId(id); }
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) { return readObjectId(id); }
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) { return readObjectId(id); }
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) { return writeObjectId(id); }
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) { return writeObjectId(id); }
    Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) { return writeObjectId(id); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) { return writeObjectId(id); }

    // The size comes from the pointed-to type. A value written with writeInt16 takes 2 bytes;
    // reading it with readInt32 would take 4 and shift every field after it.
    Acad::ErrorStatus readInt8(Adesk::Int8* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readUInt8(Adesk::UInt8* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readInt16(Adesk::Int16* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readUInt16(Adesk::UInt16* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readInt32(Adesk::Int32* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readInt64(Adesk::Int64* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readUInt64(Adesk::UInt64* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readDouble(double* v) { return readBytes(v, sizeof *v); }
    Acad::ErrorStatus readBool(bool* v);
    // Passing the pointer on compiles only while Adesk::Boolean is the same type as bool.
    Acad::ErrorStatus readBoolean(Adesk::Boolean* v) { return readBool(v); }
    Acad::ErrorStatus readPoint2d(AcGePoint2d* p);
    Acad::ErrorStatus readPoint3d(AcGePoint3d* p);
    Acad::ErrorStatus readVector2d(AcGeVector2d* v);
    Acad::ErrorStatus readVector3d(AcGeVector3d* v);
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* h);
    // Allocates the string on the host heap; free it with acutDelString.
    Acad::ErrorStatus readString(ACHAR** s);
    // Fills a string the caller owns, so unlike the pointer overload there is nothing to free.
    Acad::ErrorStatus readString(std::wstring& s);
    Acad::ErrorStatus readUtf8(std::string& s);

    // The address is that of a parameter, which ends with this call, so writeBytes must consume
    // the bytes before it returns and not keep the pointer.
    Acad::ErrorStatus writeInt8(Adesk::Int8 v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeInt64(Adesk::Int64 v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeDouble(double v) { return writeBytes(&v, sizeof v); }
    Acad::ErrorStatus writeBool(bool v);
    Acad::ErrorStatus writeBoolean(Adesk::Boolean v) { return writeBool(v); }
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& p);
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& p);
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& v);
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& v);
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& h);
    Acad::ErrorStatus writeString(const ACHAR* s);
    // Passes only a pointer, so the text ends at its first null character: AB, null, CD is written
    // as AB.
    Acad::ErrorStatus writeString(const std::wstring& s) { return writeString(s.c_str()); }
    // The view carries its own length, so the text needs no terminating null.
    Acad::ErrorStatus writeUtf8(std::string_view s);
};

namespace zk::db {
// A declaration is enough here because the functions below only take references to vectors of it.
struct KeptGroup;
// Result-buffer chains (extended data, xrecord data) through a binary filer.
Acad::ErrorStatus writeRbChain(AcDbDwgFiler* filer, const resbuf* rb);
Acad::ErrorStatus readRbChain(AcDbDwgFiler* filer, resbuf*& rb);
// A colour through a binary filer: its method, index and true colour.
Acad::ErrorStatus writeColor(AcDbDwgFiler* filer, const AcCmColor& color);
Acad::ErrorStatus readColor(AcDbDwgFiler* filer, AcCmColor& color);
// Groups kept as read (code and text) through a binary filer.
Acad::ErrorStatus writeKeptGroups(AcDbDwgFiler* filer, const std::vector<KeptGroup>& groups);
// Carries the groups only; the subclass marker a KeptSection belongs to is not passed, so the
// caller must file it separately.
Acad::ErrorStatus readKeptGroups(AcDbDwgFiler* filer, std::vector<KeptGroup>& groups);
}  // namespace zk::db
