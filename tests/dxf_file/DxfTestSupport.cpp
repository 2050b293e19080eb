/*
 * Carries the file tests between DXF text and databases: readText fills a new database through the
 * reader, and writeText sends one through the writer by way of a file in a temporary directory.
 * Text is cut into code and value pairs by groupsOf, which objectGroups narrows to one object;
 * markersOf and valueOf then search those pairs. The splitting here does not go through the
 * reader, so a test can check the written text itself.
 */
#include "DxfTestSupport.h"


#include "db/DbStub.h"
#include "dxf/DxfFormat.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfWriter.h"

namespace zk::test {

std::unique_ptr<AcDbDatabase> readText(std::string_view dxf) {
    zk::dxf::registerDxfFormat();
    // False leaves out the default drawing; the reader refuses a database that already has
    // content.
    auto db = std::make_unique<AcDbDatabase>(false);
    zk::dxf::readDxfFromMemory(db.get(), dxf);
    return db;
}

std::string writeText(const AcDbDatabase& db) {
    TempDir dir;
    zk::dxf::writeDxf(&db, dir / "out.dxf");
    return readFile(dir / "out.dxf");
}

static std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.back() == '\r' || s.back() == ' ')) {
        if (s.front() == ' ') s.remove_prefix(1);
        else s.remove_suffix(1);
    }
    return s;
}

std::vector<Group> groupsOf(std::string_view dxf) {
    std::vector<Group> out;
    std::istringstream in{std::string(dxf)};
    std::string code, value;
    // A group is two lines, so a last code line with no value line after it is dropped.
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!value.empty() && value.back() == '\r') value.pop_back();
        out.emplace_back(std::stoi(std::string(trimmed(code))), value);
    }
    return out;
}

std::vector<Group> objectGroups(std::string_view dxf, std::string_view handle) {
    const auto all = groupsOf(dxf);
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        // An object is found only when its handle group comes straight after its 0 group; 105 is
        // the handle code of a DIMSTYLE record.
        if (all[i].first != 0 || (all[i + 1].first != 5 && all[i + 1].first != 105)) continue;
        if (all[i + 1].second != handle) continue;
        size_t end = i + 1;
        while (end < all.size() && all[end].first != 0) ++end;
        return {all.begin() + static_cast<std::ptrdiff_t>(i), all.begin() + static_cast<std::ptrdiff_t>(end)};
    }
    return {};
}

std::vector<std::string> markersOf(const std::vector<Group>& groups) {
    std::vector<std::string> out;
    for (const auto& [code, value] : groups)
        if (code == 100) out.push_back(value);
    return out;
}

std::string valueOf(const std::vector<Group>& groups, int code) {
    for (const auto& [c, value] : groups)
        if (c == code) return value;
    return {};
}

AcDbObject* objectAt(AcDbDatabase& db, std::uint64_t handle) {
    AcDbObjectId id;
    // False asks for a lookup only, so an unknown handle ends in null and no id is made for it.
    if (db.getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return nullptr;
    return id.stub()->obj;
}

std::string entitiesFile(std::string_view entities) {
    return "0\nSECTION\n2\nENTITIES\n" + std::string(entities) + "0\nENDSEC\n0\nEOF\n";
}

}  // namespace zk::test
