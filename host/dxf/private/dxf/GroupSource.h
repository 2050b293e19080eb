// Where the group reader takes its groups from: runs of scanned groups ("chunks"), from text
// in memory or from a file that a thread of its own reads and scans ahead of the reader.
#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/Group.h"

namespace zk::dxf {

struct ReaderLimits {
    std::size_t bufferSize = std::size_t{64} << 10;   // bytes read from the file at a time
    std::size_t maxLine = std::size_t{64} << 20;      // longer lines are an error
};

struct GroupChunk {
    std::vector<Group> groups;
    std::exception_ptr error;     // met after the groups: thrown once they are read
    bool last = false;            // no chunk follows
    std::uint64_t endOffset = 0;  // input offset after the groups
    std::unique_ptr<char[]> text;  // the bytes values point into, for file input
    std::size_t textCapacity = 0;
};

class GroupSource {
public:
    virtual ~GroupSource() = default;
    // The chunk after done (which the source may reuse); done is null at the start.
    // Not called again after a last chunk.
    virtual GroupChunk* next(GroupChunk* done) = 0;
    std::uint64_t size() const { return m_size; }

protected:
    std::uint64_t m_size = 0;  // of the whole input, for progress
};

// text must outlive the source. It is scanned from start, a chunk at a time, when asked.
std::unique_ptr<GroupSource> memoryGroupSource(std::string_view text, std::size_t start, ReaderLimits limits);
// A file opened for reading, its first bytes read already.
struct OpenedFile {
    int fd = -1;  // the source closes it
    std::filesystem::path path;
    std::string head;       // read from the file, the text's first bytes
    bool atEnd = false;     // head is the whole file
    std::uint64_t size = 0;
    bool regular = false;   // a regular file, not a pipe or a device
};

// start: bytes of the head to skip (a byte-order mark). A regular file larger than one read
// is read and scanned on a thread of its own.
std::unique_ptr<GroupSource> fileGroupSource(OpenedFile file, std::size_t start, ReaderLimits limits);

}  // namespace zk::dxf
