// Drawings and DXF texts for the file tests: reading from text, writing to text, groups.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "db/AcDbDatabase.h"

namespace zk::test {

// A new database read from DXF text (throws DxfError as the reader does).
std::unique_ptr<AcDbDatabase> readText(std::string_view dxf);
// The DXF file written from the drawing.
std::string writeText(const AcDbDatabase& db);

using Group = std::pair<int, std::string>;
// The groups of a DXF text, values without blanks around numbers.
std::vector<Group> groupsOf(std::string_view dxf);
// The groups of the object with this handle, from its 0 group on (empty when missing).
std::vector<Group> objectGroups(std::string_view dxf, std::string_view handle);
// The 100 markers of an object's groups, in order.
std::vector<std::string> markersOf(const std::vector<Group>& groups);
// The first value of a group code in the groups, or "" when missing.
std::string valueOf(const std::vector<Group>& groups, int code);

// The object of a handle in the database, or null.
AcDbObject* objectAt(AcDbDatabase& db, std::uint64_t handle);

// Wraps entity groups in an R2010-style file of only an ENTITIES section.
std::string entitiesFile(std::string_view entities);

}  // namespace zk::test
