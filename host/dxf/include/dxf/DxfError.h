// The error every DXF reading and writing routine throws for a file it cannot handle.
#pragma once
#include <stdexcept>
#include <string>

namespace zk::dxf {

struct DxfError : std::runtime_error {
    // line: 1-based line of the file the fault is on, 0 when no line applies.
    DxfError(long line, const std::string& message)
        : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message),
          line(line) {}

    long line;
};

}  // namespace zk::dxf
