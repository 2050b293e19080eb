// A group's value as the DXF reader parsed it already, by the kind of number its code holds.
// Kind::None leaves the value's text to be parsed (and its faults reported) when it is used.
#pragma once
#include <cstdint>

namespace zk::db {

struct DxfNumber {
    enum class Kind : std::uint8_t { None, Real, Integer, Handle };
    Kind kind = Kind::None;
    union {
        double real = 0;
        std::int64_t integer;
        std::uint64_t handle;
    };
};

}  // namespace zk::db
