// Progress of a long read or write, for meters.
#pragma once
#include <cstdint>
#include <functional>

namespace zk::dxf {

// Told how far the work has come: done out of total (bytes read, objects written).
using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

}  // namespace zk::dxf
