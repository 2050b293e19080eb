// Streaming reader of the group code / value pairs of an ASCII DXF file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/CodePage.h"

namespace zk::dxf {

// What the value of a group holds, by group code as the DXF reference assigns them.
// Codes in the gaps of the reference's table read as strings so that they are kept.
enum class GroupType { String, Double, Int16, Int32, Int64, Bool, Handle, Binary };

constexpr int kMinGroupCode = -5;
constexpr int kMaxGroupCode = 1071;

GroupType groupType(int code);

// One group. value points into the reader's buffer and is valid until the reader's next
// call of next() that does not return a pushed-back group.
struct Group {
    int code = 0;
    std::string_view value;  // the value line as written, without its line end
    long line = 0;           // 1-based line of the value
    const CodePage* codePage = nullptr;  // the reader's; null reads strings as UTF-8

    // These throw DxfError with the line when the value is not a number of the kind asked.
    // Blanks around numbers are allowed. Integers must fit the width of the code's type;
    // 16- and 32-bit values may also be written unsigned, as some writers store flags.
    double asDouble() const;  // finite numbers only
    std::int64_t asInt() const;
    bool asBool() const;             // any integer, nonzero is true
    std::uint64_t asHandle() const;  // 1 to 16 hex digits
    std::string asString() const;    // UTF-8, see CodePage::decodeText
};

struct ReaderLimits {
    std::size_t bufferSize = std::size_t{4} << 20;  // bytes read from the file at a time
    std::size_t maxLine = std::size_t{64} << 20;    // longer lines are an error
};

class GroupReader {
public:
    // Throws DxfError when the file cannot be opened or is a binary DXF.
    static GroupReader openFile(const std::filesystem::path& path, ReaderLimits limits = {});
    // data must outlive the reader.
    static GroupReader fromMemory(std::string_view data, ReaderLimits limits = {});

    GroupReader(const GroupReader&) = delete;
    GroupReader& operator=(const GroupReader&) = delete;
    ~GroupReader();

    // Reads the next group; false at the end of the input. The caller stops at "0 EOF".
    // Throws DxfError for a malformed group.
    bool next(Group& group);
    // Gives group back to be returned by the next call of next(); one group at most.
    void pushBack(const Group& group);
    // Reads the groups up to the next 0 group (which stays unread) and keeps them, so that
    // the caller can look at an object's groups before reading them with next() again. The
    // caller may change their values, to text that lives until they are read.
    std::vector<Group>& lookAhead();

    // Strings start in ANSI_1252; the caller switches once $ACADVER and $DWGCODEPAGE are read.
    void setCodePage(CodePage codePage) { codePage_ = std::move(codePage); }
    const CodePage& codePage() const { return codePage_; }

    // Bytes consumed and the input's size, for progress meters.
    std::uint64_t offset() const { return bufferStart_ + pos_; }
    std::uint64_t size() const { return size_; }

private:
    GroupReader(ReaderLimits limits, int fd, std::filesystem::path path, std::string_view data);
    void checkStart();
    // The next line without its line end; no data (a null pointer) at the end of the input.
    // Returned by value: callers read it at once, without waiting for stores to memory.
    std::string_view readLine();
    std::string_view readLineSlowly();
    // The code of a group whose code line is plainly written and wholly in the buffer
    // ("  0", " 10", "1001"), the line consumed; kNoCode (nothing consumed) otherwise.
    static constexpr int kNoCode = kMinGroupCode - 1;
    int quickCode();
    void fill();

    ReaderLimits limits_;
    int fd_;
    std::filesystem::path path_;
    std::unique_ptr<char[]> storage_;  // file input only
    std::size_t capacity_ = 0;
    const char* buf_;
    std::size_t pos_ = 0;
    std::size_t end_;
    std::uint64_t bufferStart_ = 0;  // file offset of buf_[0]
    std::uint64_t size_;
    bool eof_;
    long line_ = 0;
    CodePage codePage_;
    Group pushed_;
    bool hasPushed_ = false;
    std::vector<Group> ahead_;      // groups read by lookAhead(), values in aheadText_
    std::vector<std::string> aheadText_;
    std::size_t aheadPos_ = 0;      // next of ahead_ to return
    bool lastFromAhead_ = false;    // the group returned last came from ahead_
};

}  // namespace zk::dxf
