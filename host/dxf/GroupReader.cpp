/*
 * Hands out the groups of a DXF text one by one, from a file or from memory. A GroupSource
 * delivers them in chunks, and next_ and end_ bound what is left of the current one. Groups set
 * aside by lookAhead() come first, then the one given to pushBack(), then the chunk's. Values are
 * views into text that may be reused once the next chunk is fetched, so a caller must use or copy
 * a value before reading on.
 */
#include "dxf/GroupReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "dxf/DxfError.h"

namespace zk::dxf {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes of the text's head to skip (a byte-order mark). Throws for a binary DXF file.
std::size_t checkStart(std::string_view head) {
    std::size_t start = head.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    if (head.substr(start).starts_with("AutoCAD Binary DXF"))
        throw DxfError(1, "this is a binary DXF file, which cannot be read yet; save the drawing as ASCII DXF");
    return start;
}

}  // namespace

GroupReader GroupReader::openFile(const std::filesystem::path& path, ReaderLimits limits) {
    OpenedFile file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0) throw DxfError(0, "cannot open '" + path.string() + "': " + std::strerror(errno));
    file.path = path;
    try {
        struct stat st {};
        if (::fstat(file.fd, &st) == 0) {
            // open() with O_RDONLY succeeds on a folder too; only a later read would fail.
            if (S_ISDIR(st.st_mode)) throw DxfError(0, "cannot open '" + path.string() + "': it is a folder");
            file.regular = S_ISREG(st.st_mode);
            if (file.regular) file.size = static_cast<std::uint64_t>(st.st_size);
        }
        ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        // Enough of the head for the signature checks.
        char head[32];
        // A pipe may give fewer bytes than asked, so reading goes on until 32 are there or the
        // input ends. They stay in file.head, where the source starts, since a pipe cannot be
        // rewound.
        while (file.head.size() < sizeof head && !file.atEnd) {
            ssize_t n = ::read(file.fd, head, sizeof head - file.head.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw DxfError(0, "cannot read '" + path.string() + "': " + std::strerror(errno));
            file.atEnd = n == 0;
            file.head.append(head, static_cast<std::size_t>(n));
        }
        const std::size_t start = checkStart(file.head);
        // Once built, the source closes the descriptor in its destructor; on a throw before that,
        // the handler below does.
        return GroupReader(fileGroupSource(std::move(file), start, limits));
    } catch (...) {
        if (file.fd >= 0) ::close(file.fd);
        throw;
    }
}

GroupReader GroupReader::fromMemory(std::string_view data, ReaderLimits limits) {
    return GroupReader(memoryGroupSource(data, checkStart(data.substr(0, 32)), limits));
}

// start_ serves as the current chunk until the first one is fetched, so nextChunk() needs no null
// case.
GroupReader::GroupReader(std::unique_ptr<GroupSource> source) : source_(std::move(source)), chunk_(&start_) {}

GroupReader::~GroupReader() = default;

bool GroupReader::nextChunk() {
    // Reached only when the chunk's groups are used up, so those ahead of a fault are still
    // delivered. It must come before the test of last, which the sources also set on an error and
    // which would turn it into a quiet end of input.
    if (chunk_->error) std::rethrow_exception(chunk_->error);
    if (chunk_->last) return false;
    chunk_ = source_->next(chunk_ == &start_ ? nullptr : chunk_);
    next_ = chunk_->groups.data();
    end_ = next_ + chunk_->groups.size();
    return true;
}

const Group* GroupReader::takeSpecial() {
    lastFromAhead_ = aheadPos_ < ahead_.size();
    if (lastFromAhead_) {
        const Group* g = &ahead_[aheadPos_++];
        updateSpecial();
        return g;
    }
    if (hasPushed_) {
        hasPushed_ = false;
        updateSpecial();
        return &pushed_;
    }
    // Comments (999) may stand anywhere in a file and are skipped.
    for (;;) {
        // A loop, since a chunk can arrive without groups, as the last one of a file may.
        while (next_ == end_)
            if (!nextChunk()) return nullptr;
        const Group* g = next_++;
        if (g->code != 999) return g;
    }
}

bool GroupReader::next(Group& group) {
    const Group* g = take();
    if (g == nullptr) return false;
    // Field by field: the caller reads them so, and a copy in other widths would make each of
    // its reads wait for the copy's stores.
    group.code = g->code;
    group.plain = g->plain;
    group.value = g->value;
    group.line = g->line;
    group.codePage = &codePage_;
    group.number = g->number;
    return true;
}

void GroupReader::pushBack(const Group& group) {
    // The group is still in ahead_, so stepping back is enough; the argument is not stored.
    if (lastFromAhead_) {
        --aheadPos_;
        lastFromAhead_ = false;
        special_ = true;
        return;
    }
    if (hasPushed_) throw std::logic_error("GroupReader::pushBack: a group is already pushed back");
    pushed_ = group;
    hasPushed_ = true;
    special_ = true;
}

std::vector<Group>& GroupReader::lookAhead() {
    // Groups still waiting from an earlier look come first.
    std::vector<Group> groups(ahead_.begin() + static_cast<std::ptrdiff_t>(aheadPos_), ahead_.end());
    // Copies are needed: the old values may point into aheadText_, which is replaced below, and
    // reading on may reuse the chunk's text.
    std::vector<std::string> text;
    text.reserve(groups.size());
    for (const Group& g : groups) text.emplace_back(g.value);
    ahead_.clear();
    aheadPos_ = 0;
    lastFromAhead_ = false;
    Group g;
    while (next(g)) {
        if (g.code == 0) {
            // It waits in pushed_, behind the groups of ahead_. A second call made before any read
            // therefore finds it at once and returns the same groups.
            pushBack(g);
            break;
        }
        groups.push_back(g);
        text.emplace_back(g.value);
    }
    aheadText_ = std::move(text);
    // Set only now: while text grew, its strings could move, and with them the characters of the
    // short ones.
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i].value = aheadText_[i];
    ahead_ = std::move(groups);
    updateSpecial();
    return ahead_;
}

}  // namespace zk::dxf
