// Object snap overrides at point prompts: "END", "MID", "CEN", "NOD", "QUA", "INS", "PER",
// "TAN" or "NEA" typed instead of a point, then the point to snap from.
#pragma once
#include <optional>
#include <string_view>
#include "db/AcDb.h"
#include "ge/AcGePoint3d.h"

namespace zk::ed {

// The snap mode an override names (its first three letters, any case), if it is one.
std::optional<AcDb::OsnapMode> osnapOverride(std::wstring_view text);

// The snap point of that mode nearest to the pick (UCS) among the entities within the pick
// aperture, as a UCS point; nothing when none is there or none offers such a point.
std::optional<AcGePoint3d> snapPoint(AcDb::OsnapMode mode, const AcGePoint3d& ucsPick);

}  // namespace zk::ed
