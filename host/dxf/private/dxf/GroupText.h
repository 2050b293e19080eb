// The text of DXF groups, as GroupWriter writes them (see there), appended to a buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace zk::dxf {

// Text in a buffer that grows as needed.
class TextBuffer {
public:
    // Room for n more bytes, to be taken by commit().
    char* room(std::size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_.get() + size_;
    }
    void commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
    void append(std::string_view s) {
        if (s.empty()) return;
        std::memcpy(room(s.size()), s.data(), s.size());
        size_ += s.size();
    }
    std::string_view view() const { return {data_.get(), size_}; }
    void clear() { size_ = 0; }

private:
    void grow(std::size_t n);
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0, capacity_ = 0;
};

class GroupText {
public:
    explicit GroupText(TextBuffer& out) : out_(out) {}

    // The code must be in range and the number finite; GroupWriter checks.
    void write(int code, std::string_view utf8);
    void writeDouble(int code, double value);
    void writeInt(int code, std::int64_t value);
    void writeHandle(int code, std::uint64_t handle);
    // Binary data as upper-case hexadecimal digits, as binary chunk groups (310) hold it.
    void writeHex(int code, const std::uint8_t* data, std::size_t size);

private:
    void writeCode(int code);
    void append(std::string_view s) { out_.append(s); }
    char* room(std::size_t n) { return out_.room(n); }
    void commit(const char* end) { out_.commit(end); }

    TextBuffer& out_;
};

}  // namespace zk::dxf
