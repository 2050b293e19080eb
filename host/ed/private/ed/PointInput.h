// The point an answer gives at any prompt that takes a point (point and corner prompts,
// distances and angles by points, drags and jigs): a point handed over, typed coordinates, or
// an object snap override ("END" ...) followed by the point to snap from.
#pragma once
#include <optional>
#include "ed/Editor.h"
#include "ge/AcGePoint3d.h"

namespace zk::ed {

struct PointInput {
    std::optional<AcGePoint3d> point;  // UCS; nothing when the answer gives none
    bool cancelled = false;            // Esc or the end of the input at the snap's own prompt
    const wchar_t* problem = nullptr;  // without point and not cancelled: what to say
};

// Reads the answer; a snap override asks for the point to snap from ("于 ").
PointInput readPointInput(const Input& in);

}  // namespace zk::ed
