#include "dxf/GroupSource.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "base/BoundedQueue.h"
#include "dxf/DxfError.h"
#include "dxf/GroupScanner.h"

namespace zk::dxf {
namespace {

// Groups of text in memory: nothing is copied, each chunk is scanned when asked for.
class MemorySource final : public GroupSource {
public:
    MemorySource(std::string_view text, std::size_t start, ReaderLimits limits)
        : text_(text), pos_(start), scanner_(limits.maxLine, true) {
        size_ = text.size();
    }

    GroupChunk* next(GroupChunk*) override {
        chunk_.groups.clear();
        chunk_.error = nullptr;
        try {
            pos_ += scanner_.scan(text_.data() + pos_, text_.size() - pos_, true, chunk_.groups, kGroupsPerChunk);
            chunk_.last = pos_ == text_.size();
        } catch (...) {
            chunk_.error = std::current_exception();
            chunk_.last = true;
        }
        chunk_.endOffset = pos_;
        return &chunk_;
    }

private:
    static constexpr std::size_t kGroupsPerChunk = 8192;
    std::string_view text_;
    std::size_t pos_;
    GroupScanner scanner_;
    GroupChunk chunk_;
};

// Groups of a file, read a block at a time into the chunk's own text. A group cut by the
// end of a block starts the next chunk's text. Read ahead, one thread reads the file and
// splits it into groups, another parses their numbers, while the reader reads earlier ones.
class FileSource final : public GroupSource {
public:
    FileSource(OpenedFile file, std::size_t start, ReaderLimits limits)
        : file_(std::move(file)), limits_(limits), ahead_(file_.regular && file_.size > limits.bufferSize),
          scanner_(limits.maxLine, !ahead_), carry_(file_.head.substr(start)), offset_(start), eof_(file_.atEnd) {
        size_ = file_.size;
        limits_.bufferSize = std::max<std::size_t>(limits_.bufferSize, 1);
        if (!ahead_) return;
        splitter_ = std::thread([this] { splitAhead(); });
        try {
            numberer_ = std::thread([this] { readNumbersAhead(); });
        } catch (...) {
            stopThreads();
            throw;
        }
    }

    ~FileSource() override {
        stopThreads();
        ::close(file_.fd);
    }

    GroupChunk* next(GroupChunk* done) override {
        if (!ahead_) {
            if (!current_) current_ = std::make_unique<GroupChunk>();
            produce(*current_);
            return current_.get();
        }
        if (done != nullptr) free_.push(std::move(current_));
        // The threads deliver every chunk up to the last; the queue closes only when stopping.
        current_ = std::move(*full_.pop());
        return current_.get();
    }

private:
    // Chunks in flight at most: the reader's, and those read ahead.
    static constexpr std::size_t kChunks = 8;
    using ChunkQueue = zk::BoundedQueue<std::unique_ptr<GroupChunk>>;

    void stopThreads() {
        free_.close();
        split_.close();
        full_.close();
        if (splitter_.joinable()) splitter_.join();
        if (numberer_.joinable()) numberer_.join();
    }

    // A chunk to fill: one the reader is done with, or a new one while fewer than kChunks exist.
    std::unique_ptr<GroupChunk> freeChunk() {
        if (auto chunk = free_.tryPop()) return std::move(*chunk);
        if (made_ < kChunks) {
            ++made_;
            return std::make_unique<GroupChunk>();
        }
        auto chunk = free_.pop();
        return chunk ? std::move(*chunk) : nullptr;
    }

    // The first thread's work: chunks split into groups while the reader reads earlier ones.
    void splitAhead() {
        for (;;) {
            std::unique_ptr<GroupChunk> chunk = freeChunk();
            if (!chunk) return;
            produce(*chunk);
            const bool last = chunk->last;
            if (!split_.push(std::move(chunk)) || last) return;
        }
    }

    // The second thread's: the numbers of split chunks, in order.
    void readNumbersAhead() {
        for (;;) {
            auto chunk = split_.pop();
            if (!chunk) return;
            GroupScanner::readNumbers((*chunk)->groups);
            const bool last = (*chunk)->last;
            if (!full_.push(std::move(*chunk)) || last) return;
        }
    }

    void produce(GroupChunk& chunk) {
        chunk.groups.clear();
        chunk.error = nullptr;
        chunk.last = false;
        try {
            fill(chunk);
        } catch (...) {
            chunk.error = std::current_exception();
            chunk.last = true;
        }
    }

    // Reads until the chunk's text holds at least one whole group, or the file ends.
    void fill(GroupChunk& chunk) {
        std::size_t len = carry_.size();
        // Room for a read after the cut group, kept when the chunk is filled again.
        reserve(chunk, std::max(2 * limits_.bufferSize, len + limits_.bufferSize), 0);
        std::memcpy(chunk.text.get(), carry_.data(), len);
        bool cut = false;  // the text holds no whole group yet
        for (;;) {
            if (!eof_) {
                if (len == chunk.textCapacity) reserve(chunk, chunk.textCapacity * 2, len);
                len += readSome(chunk.text.get() + len, chunk.textCapacity - len);
            }
            // A group longer than a block is scanned again only once its text has filled the
            // room (which doubles), not after every read: pipes give small reads.
            if (cut && !eof_ && len < chunk.textCapacity) continue;
            const std::size_t used = scanner_.scan(chunk.text.get(), len, eof_, chunk.groups, SIZE_MAX);
            cut = chunk.groups.empty();
            if (cut && !eof_) continue;
            carry_.assign(chunk.text.get() + used, len - used);
            offset_ += used;
            chunk.endOffset = offset_;
            chunk.last = eof_;
            return;
        }
    }

    // Room for capacity bytes of text in the chunk, its first kept bytes kept.
    static void reserve(GroupChunk& chunk, std::size_t capacity, std::size_t kept) {
        if (chunk.textCapacity >= capacity) return;
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        if (kept > 0) std::memcpy(bigger.get(), chunk.text.get(), kept);
        chunk.text = std::move(bigger);
        chunk.textCapacity = capacity;
    }

    std::size_t readSome(char* into, std::size_t room) {
        ssize_t n;
        do n = ::read(file_.fd, into, room);
        while (n < 0 && errno == EINTR);
        if (n < 0)
            throw DxfError(scanner_.lines() + 1, "cannot read '" + file_.path.string() + "': " + std::strerror(errno));
        if (n == 0) eof_ = true;
        return static_cast<std::size_t>(n);
    }

    OpenedFile file_;
    ReaderLimits limits_;
    bool ahead_;  // read ahead on threads of its own
    GroupScanner scanner_;
    std::string carry_;  // the start of a group cut by the end of the last chunk's text
    std::uint64_t offset_;
    bool eof_;

    std::unique_ptr<GroupChunk> current_;  // the reader's
    std::thread splitter_;
    std::thread numberer_;
    ChunkQueue free_{kChunks};   // read, to be filled again
    ChunkQueue split_{kChunks};  // split into groups, in order
    ChunkQueue full_{kChunks};   // numbers read too, in order
    std::size_t made_ = 0;       // chunks made, by the splitting thread
};

}  // namespace

std::unique_ptr<GroupSource> memoryGroupSource(std::string_view text, std::size_t start, ReaderLimits limits) {
    return std::make_unique<MemorySource>(text, start, limits);
}

std::unique_ptr<GroupSource> fileGroupSource(OpenedFile file, std::size_t start, ReaderLimits limits) {
    return std::make_unique<FileSource>(std::move(file), start, limits);
}

}  // namespace zk::dxf
