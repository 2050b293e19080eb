// Writer of the group code / value pairs of an ASCII DXF file.
//
// Layout: the group code right-aligned in three columns ("  0", " 10", "100", "1001"),
// each line ending in "\n". Strings are UTF-8; their control characters and carets use
// the DXF caret notation (newline "^J", carriage return "^M", tab "^I", caret "^ ", the
// others ^@ to ^_), which CodePage::decodeText reads back, so no value can break a line.
// Reals are written in the shortest form that reads back to the same double, always
// with a decimal point or an exponent ("1.0", "0.1", "1e+20") as AutoCAD writes them.
// Handles are uppercase hexadecimal.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "dxf/AtomicFile.h"

namespace zk::dxf {

class GroupWriter {
public:
    // Writes to a temporary beside path; the file at path changes only on commit().
    // File errors throw std::system_error (see AtomicFile).
    explicit GroupWriter(const std::filesystem::path& path);

    void write(int code, std::string_view utf8);
    void writeDouble(int code, double value);  // throws DxfError for NaN and infinities
    void writeInt(int code, std::int64_t value);
    void writeHandle(int code, std::uint64_t handle);
    void writeBool(int code, bool value);

    // Writes out what is buffered and replaces the file. Without it, nothing is changed.
    void commit();

private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

    void writeCode(int code);
    void append(std::string_view s);
    char* room(std::size_t n);  // n <= 64
    void flush();

    AtomicFile file_;
    std::unique_ptr<char[]> buf_;
    std::size_t used_ = 0;
};

}  // namespace zk::dxf
