// The filer that objects write their DXF groups through, over the group writer. It writes
// each object whole: type, handle, the object's fields, the groups kept from the file that
// no class wrote, and the extended data.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "db/AcDbObject.h"
#include "db/WritingFiler.h"
#include "dxf/GroupWriter.h"

namespace zk::dxf {

// Groups the writer adds to an object: after the group of code afterCode of the subclass
// (0: with the groups kept under the subclass).
struct Addition {
    std::string subclass;
    int afterCode = 0;
    std::vector<zk::db::KeptGroup> groups;
    // Proxy graphics written after the groups (their size, then their binary chunks); may be null.
    const std::vector<std::uint8_t>* graphics = nullptr;
};

class DxfOutFiler final : public db::WritingFiler {
public:
    DxfOutFiler(GroupWriter& writer, const AcDbDatabase* db) : WritingFiler(db), writer_(writer) {}

    // Writes "0 dxfName", the handle (group 5, or 105 for dimension styles), the fields and
    // what was kept. additions: groups the writer adds (may be null). nameGroup: a group
    // written before the handle (tables' names).
    void writeObject(const AcDbObject* obj, std::string_view dxfName, std::uint64_t handle, int handleCode = 5,
                     const std::vector<Addition>* additions = nullptr, const zk::db::KeptGroup* nameGroup = nullptr);
    // The handle an id is written with: 0 for null ids and objects that are not written.
    static std::uint64_t handleOf(const AcDbObjectId& id);

    Acad::ErrorStatus writeText(int code, std::string_view utf8) override;
    Acad::ErrorStatus writeDouble(int code, double v, int prec = 16) override;
    Acad::ErrorStatus writeInt(int code, Adesk::Int64 v) override;
    Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override;
    Acad::ErrorStatus writeHandle(int code, const AcDbHandle& h) override;
    Acad::ErrorStatus writeKept(const AcDbObject* obj, std::string_view subclass) override;

private:
    // Kept or added groups of the object being written, not written yet.
    struct Pending {
        const std::string* subclass;
        const std::vector<zk::db::KeptGroup>* groups;
        const std::vector<std::uint8_t>* graphics;
        int afterCode;
        bool written;
    };
    Pending* find(std::string_view subclass);
    void writeGroups(Pending& p);
    void writeProxyGraphics(const std::vector<std::uint8_t>& graphics);
    // Writes the additions anchored after a group just written.
    void afterGroup(int code);
    void writeExtendedData(const resbuf* xdata);

    GroupWriter& writer_;
    std::vector<Pending> pending_;
    Pending* open_ = nullptr;   // the kept groups of the marker written last, if any
    std::string marker_;        // the marker written last
    bool anchored_ = false;     // additions wait for a group
};

}  // namespace zk::dxf
