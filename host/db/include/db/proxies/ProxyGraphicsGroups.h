// Proxy graphics in DXF: among an entity's common groups (or, for ACAD_PROXY_ENTITY, its
// proxy groups) the size in bytes (92; 160 from R2013 on) and the data in binary chunks (310).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "db/AcDbObject.h"

namespace zk::db {

// Bytes of a record in one binary chunk (310), the last chunk holding the rest.
inline constexpr std::size_t kProxyGraphicsChunkBytes = 127;

// The groups for a record: 92 and its chunks.
std::vector<KeptGroup> proxyGraphicsGroups(const std::vector<std::uint8_t>& graphics);

// The record among an entity's groups as read: the 310 chunks after the first size group
// under "AcDbEntity" or "AcDbProxyEntity", cut to that size; empty when there is none or a
// chunk is not hexadecimal.
std::vector<std::uint8_t> proxyGraphicsIn(const std::vector<KeptGroup>& groups);

}  // namespace zk::db
