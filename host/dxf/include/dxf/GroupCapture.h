// A filer that collects the groups an object writes, with numbers as DXF writes them, to
// list what an object holds.
#pragma once
#include <vector>
#include "db/AcDbObject.h"
#include "db/WritingFiler.h"

namespace zk::dxf {

class GroupCapture final : public db::WritingFiler {
public:
    explicit GroupCapture(const AcDbDatabase* db) : WritingFiler(db) {}
    // The groups of the object's fields (not its kept groups or extended data).
    static std::vector<zk::db::KeptGroup> groupsOf(const AcDbObject* obj);

    const std::vector<zk::db::KeptGroup>& groups() const { return groups_; }

    Acad::ErrorStatus writeText(int code, std::string_view utf8) override;
    Acad::ErrorStatus writeDouble(int code, double v, int prec = 16) override;
    Acad::ErrorStatus writeInt(int code, Adesk::Int64 v) override;
    Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override;
    Acad::ErrorStatus writeHandle(int code, const AcDbHandle& h) override;
    Acad::ErrorStatus writeKept(const AcDbObject*, std::string_view) override { return Acad::eOk; }

private:
    std::vector<zk::db::KeptGroup> groups_;
};

}  // namespace zk::dxf
