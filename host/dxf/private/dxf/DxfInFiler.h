// The filer that objects read their DXF groups through, over the group reader. It stops at
// the end of the current object (its next 0 group) and at its extended data (1001).
//
// It throws nothing through the objects' code: a group it cannot read or convert ends the
// object's groups (conversions give 0), the first such error is kept, and the reader throws
// it once the object is done (throwIfFailed).
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "db/AcDbDxfFiler.h"
#include "dxf/DxfError.h"
#include "dxf/GroupReader.h"

namespace zk::dxf {

class DxfInFiler final : public AcDbDxfFiler {
public:
    DxfInFiler(GroupReader& reader, AcDbDatabase* db) : reader_(reader), db_(db) {}

    // Starts on the groups of an object; its type and handle groups are read already.
    void beginObject(bool isEntity);
    // True when the entity's common groups held a paper-space flag (67) other than 0.
    bool paperSpaceFlag() const { return paperSpace_; }
    // Keeps every group left before the object's end or extended data.
    void keepRest(AcDbObject* obj);
    // Reads the extended data that follows (1001 ...) as a result-buffer chain, or null.
    resbuf* readExtendedData();
    // Line of the group read last.
    long line() const { return line_; }
    // Throws the first error met while the object's groups were read.
    void throwIfFailed();

    Acad::ErrorStatus filerStatus() const override { return status_; }
    void setFilerStatus(Acad::ErrorStatus es) override { status_ = es; }
    AcDbDatabase* database() const override { return db_; }

    bool nextItem(zk::db::DxfItem& item) override;
    void pushBackItem() override;
    std::string_view currentSubclass() const override { return subclass_; }
    double toDouble(const zk::db::DxfItem& item) override;
    Adesk::Int64 toInt(const zk::db::DxfItem& item) override;
    std::wstring toString(const zk::db::DxfItem& item) override;
    AcDbObjectId toObjectId(const zk::db::DxfItem& item) override;
    AcGePoint3d toPoint(const zk::db::DxfItem& xItem) override;
    void keepUnknown(AcDbObject* obj, const zk::db::DxfItem& item) override;
    bool atSubclassData(const ACHAR* subClassName) override;
    bool atEOF() override;
    bool atEndOfObject() override;
    bool atExtendedData() override;
    Acad::ErrorStatus readResBuf(resbuf* rb) override;
    void warn(std::string_view message) override;
    void warnAt(long line, std::string_view message);
    // The warnings so far, each with its line; past a hundred, the last says how many more.
    std::vector<std::string> takeWarnings();

    // Writing is not possible through a reading filer.
    Acad::ErrorStatus writeText(int, std::string_view) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeDouble(int, double, int) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeInt(int, Adesk::Int64) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeObjectId(int, const AcDbObjectId&) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeHandle(int, const AcDbHandle&) override { return Acad::eIsReading; }
    Acad::ErrorStatus writeKept(const AcDbObject*, std::string_view) override { return Acad::eIsReading; }

private:
    void fail(const DxfError& e);
    // The value as objects see it: string groups decoded to UTF-8, others as written.
    std::string_view valueOf(const Group& g);
    Group asGroup(const zk::db::DxfItem& item) const {
        return Group{.code = item.code, .value = item.text, .line = line_, .number = item.number};
    }
    // The next group of extended data, up to the object's end.
    bool nextExtendedItem(zk::db::DxfItem& item);
    // Fills rb from a group (points take the groups of their y and z).
    void toResBuf(const zk::db::DxfItem& item, resbuf* rb);

    GroupReader& reader_;
    AcDbDatabase* db_;
    Acad::ErrorStatus status_ = Acad::eOk;
    long line_ = 0;  // of the group read last
    zk::db::DxfItem item_;
    std::string subclass_;
    std::string decoded_;
    std::string number_;   // a number's value mended to plain digits
    bool pushed_ = false;   // item_ is to be read again
    bool ended_ = false;    // the object's groups are all read
    bool isEntity_ = false;
    bool paperSpace_ = false;
    std::optional<DxfError> error_;
    std::vector<std::string> warnings_;
    long moreWarnings_ = 0;
};

}  // namespace zk::dxf
