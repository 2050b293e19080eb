// Proxy graphics in DXF: among an entity's common groups (or, for ACAD_PROXY_ENTITY, its
// proxy groups) the size in bytes (92; 160 from R2013 on) and the data in binary chunks (310).
#pragma once
#include <cstdint>
#include <vector>
#include "db/AcDbObject.h"

namespace zk::db {

// The groups for a record: 92 and chunks of 127 bytes.
std::vector<KeptGroup> proxyGraphicsGroups(const std::vector<std::uint8_t>& graphics);
// The same into groups, whose texts' room is reused.
void proxyGraphicsGroupsInto(const std::vector<std::uint8_t>& graphics, std::vector<KeptGroup>& groups);

// The record among an entity's groups as read: the 310 chunks after the first size group
// under "AcDbEntity" or "AcDbProxyEntity", cut to that size; empty when there is none or a
// chunk is not hexadecimal.
std::vector<std::uint8_t> proxyGraphicsIn(const std::vector<KeptGroup>& groups);

}  // namespace zk::db
