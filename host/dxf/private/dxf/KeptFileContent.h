// What a DXF file holds beyond the drawing's objects, kept by the reader so that the writer
// puts it back: the class records of the CLASSES section, tables of unknown kinds and
// sections the host does not read (THUMBNAILIMAGE, ACDSDATA, ...).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "db/AcDbDatabase.h"

namespace zk::dxf {

// One CLASS record: DXF record name (1), C++ class name (2), application (3), proxy flags
// (90), instance count (91), was-a-proxy (280), is-an-entity (281), and groups beyond these.
struct ClassRecord {
    std::string dxfName, cppName, appName;
    std::int64_t proxyFlags = 0, instances = 0;
    int wasProxy = 0;
    bool isEntity = false;
    std::vector<db::KeptGroup> extra;
};

// A section or table kept whole: its name and the groups between its name and its end.
struct RawBlock {
    std::string name;
    std::vector<db::KeptGroup> groups;
};

struct KeptFileContent final : db::FileExtras {
    std::vector<ClassRecord> classes;
    std::vector<RawBlock> tables;
    std::vector<RawBlock> sections;

    const ClassRecord* findClass(std::string_view dxfName) const {
        for (const auto& c : classes)
            if (c.dxfName == dxfName) return &c;
        return nullptr;
    }
};

inline const KeptFileContent* keptContentOf(const AcDbDatabase* db) {
    return dynamic_cast<const KeptFileContent*>(db->fileExtras());
}

}  // namespace zk::dxf
