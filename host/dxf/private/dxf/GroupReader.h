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
#include "dxf/Group.h"
#include "dxf/GroupSource.h"

namespace zk::dxf {

class GroupReader {
public:
    // Throws DxfError when the file cannot be opened or is a binary DXF.
    static GroupReader openFile(const std::filesystem::path& path, ReaderLimits limits = {});
    // data must outlive the reader.
    static GroupReader fromMemory(std::string_view data, ReaderLimits limits = {});

    GroupReader(const GroupReader&) = delete;
    GroupReader& operator=(const GroupReader&) = delete;
    ~GroupReader();

    // Reads the next group, comments (999) skipped; false at the end of the input. The caller stops at "0 EOF".
    // Throws DxfError for a malformed group. The group's value is valid until the next call
    // that does not return a pushed-back group.
    bool next(Group& group);
    // The same, without the copy: the next group, or null at the end of the input. It stays
    // valid until the next call, and its codePage is not set. Inline for the common case, a
    // group of the current chunk, as it runs for every group of a file.
    const Group* take() {
        if (!special_ && next_ != end_ && next_->code != 999) {
            lastFromAhead_ = false;
            return next_++;
        }
        return takeSpecial();
    }
    // Gives group back to be returned by the next call of next(); one group at most.
    void pushBack(const Group& group);
    // Reads the groups up to the next 0 group (which stays unread) and keeps them, so that
    // the caller can look at an object's groups before reading them with next() again. The
    // caller may change their values (Group::setValue), to text that lives until they are read.
    std::vector<Group>& lookAhead();

    // Strings start in ANSI_1252; the caller switches once $ACADVER and $DWGCODEPAGE are read.
    void setCodePage(CodePage codePage) { codePage_ = std::move(codePage); }
    const CodePage& codePage() const { return codePage_; }

    // Bytes consumed and the input's size, for progress meters.
    std::uint64_t offset() const { return chunk_->endOffset; }
    std::uint64_t size() const { return source_->size(); }

private:
    explicit GroupReader(std::unique_ptr<GroupSource> source);
    // Moves on to the next chunk; false at the end of the input.
    bool nextChunk();
    // take() for a group looked at ahead or pushed back, a comment, or the end of a chunk.
    const Group* takeSpecial();
    void updateSpecial() { special_ = hasPushed_ || aheadPos_ < ahead_.size(); }

    std::unique_ptr<GroupSource> source_;
    GroupChunk start_;           // an empty chunk before the first
    GroupChunk* chunk_;          // the chunk groups are taken from
    const Group* next_ = nullptr;  // its next group
    const Group* end_ = nullptr;
    bool special_ = false;       // a group is pushed back or waits in ahead_
    CodePage codePage_;
    Group pushed_;
    bool hasPushed_ = false;
    std::vector<Group> ahead_;      // groups read by lookAhead(), values in aheadText_
    std::vector<std::string> aheadText_;
    std::size_t aheadPos_ = 0;      // next of ahead_ to return
    bool lastFromAhead_ = false;    // the group returned last came from ahead_
};

}  // namespace zk::dxf
