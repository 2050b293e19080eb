// The base of filers that objects only write through: reading returns nothing.
#pragma once
#include "db/AcDbDxfFiler.h"

namespace zk::db {

// Holds the drawing and one error status for a derived filer, and answers the reading calls with
// fixed values that touch neither.
class WritingFiler : public AcDbDxfFiler {
public:
    explicit WritingFiler(const AcDbDatabase* db) : db_(db) {}

    Acad::ErrorStatus filerStatus() const override { return status_; }
    // The last status set wins: eOk clears an earlier error.
    void setFilerStatus(Acad::ErrorStatus es) override { status_ = es; }
    // The interface wants a non-const pointer, so the cast lets callers change a drawing that was
    // passed in as const.
    AcDbDatabase* database() const override { return const_cast<AcDbDatabase*>(db_); }

    // The item is left as it was; a loop on this call ends at once.
    bool nextItem(zk::db::DxfItem&) override { return false; }
    void pushBackItem() override {}
    std::string_view currentSubclass() const override { return {}; }
    double toDouble(const zk::db::DxfItem&) override { return 0; }
    Adesk::Int64 toInt(const zk::db::DxfItem&) override { return 0; }
    std::wstring toString(const zk::db::DxfItem&) override { return {}; }
    AcDbObjectId toObjectId(const zk::db::DxfItem&) override { return {}; }
    AcGePoint3d toPoint(const zk::db::DxfItem&) override { return {}; }
    void keepUnknown(AcDbObject*, const zk::db::DxfItem&) override {}
    bool atSubclassData(const ACHAR*) override { return false; }
    bool atEOF() override { return false; }
    // True, unlike atEOF, so a loop that reads until the object ends never starts.
    bool atEndOfObject() override { return true; }
    bool atExtendedData() override { return false; }
    Acad::ErrorStatus readResBuf(resbuf*) override { return Acad::eIsWriting; }

private:
    // Not owned: it must outlive the filer's use of it.
    const AcDbDatabase* db_;
    Acad::ErrorStatus status_ = Acad::eOk;
};

}  // namespace zk::db
