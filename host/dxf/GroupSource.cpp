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
        : m_text(text), m_pos(start), m_scanner(limits.maxLine, true) {
        m_size = text.size();
    }

    GroupChunk* next(GroupChunk*) override {
        m_chunk.groups.clear();
        m_chunk.error = nullptr;
        try {
            m_pos += m_scanner.scan(m_text.data() + m_pos, m_text.size() - m_pos, true, m_chunk.groups, kGroupsPerChunk);
            m_chunk.last = m_pos == m_text.size();
        } catch (...) {
            m_chunk.error = std::current_exception();
            m_chunk.last = true;
        }
        m_chunk.endOffset = m_pos;
        return &m_chunk;
    }

private:
    static constexpr std::size_t kGroupsPerChunk = 8192;
    std::string_view m_text;
    std::size_t m_pos;
    GroupScanner m_scanner;
    GroupChunk m_chunk;
};

// Groups of a file, read a block at a time into the chunk's own text. A group cut by the
// end of a block starts the next chunk's text. Read ahead, one thread reads the file and
// splits it into groups, another parses their numbers, while the reader reads earlier ones.
class FileSource final : public GroupSource {
public:
    FileSource(OpenedFile file, std::size_t start, ReaderLimits limits)
        : m_file(std::move(file)), m_limits(limits), m_ahead(m_file.regular && m_file.size > limits.bufferSize),
          m_scanner(limits.maxLine, !m_ahead), m_carry(m_file.head.substr(start)), m_offset(start), m_eof(m_file.atEnd) {
        m_size = m_file.size;
        m_limits.bufferSize = std::max<std::size_t>(m_limits.bufferSize, 1);
        if (!m_ahead) return;
        m_splitter = std::thread([this] { splitAhead(); });
        try {
            m_numberer = std::thread([this] { readNumbersAhead(); });
        } catch (...) {
            stopThreads();
            throw;
        }
    }

    ~FileSource() override {
        stopThreads();
        ::close(m_file.fd);
    }

    GroupChunk* next(GroupChunk* done) override {
        if (!m_ahead) {
            if (!m_current) m_current = std::make_unique<GroupChunk>();
            produce(*m_current);
            return m_current.get();
        }
        if (done != nullptr) m_free.push(std::move(m_current));
        // The threads deliver every chunk up to the last; the queue closes only when stopping.
        m_current = std::move(*m_full.pop());
        return m_current.get();
    }

private:
    // Chunks in flight at most: the reader's, and those read ahead.
    static constexpr std::size_t kChunks = 8;
    using ChunkQueue = zk::BoundedQueue<std::unique_ptr<GroupChunk>>;

    void stopThreads() {
        m_free.close();
        m_split.close();
        m_full.close();
        if (m_splitter.joinable()) m_splitter.join();
        if (m_numberer.joinable()) m_numberer.join();
    }

    // A chunk to fill: one the reader is done with, or a new one while fewer than kChunks exist.
    std::unique_ptr<GroupChunk> freeChunk() {
        if (auto chunk = m_free.tryPop()) return std::move(*chunk);
        if (m_made < kChunks) {
            ++m_made;
            return std::make_unique<GroupChunk>();
        }
        auto chunk = m_free.pop();
        return chunk ? std::move(*chunk) : nullptr;
    }

    // The first thread's work: chunks split into groups while the reader reads earlier ones.
    void splitAhead() {
        for (;;) {
            std::unique_ptr<GroupChunk> chunk = freeChunk();
            if (!chunk) return;
            produce(*chunk);
            const bool last = chunk->last;
            if (!m_split.push(std::move(chunk)) || last) return;
        }
    }

    // The second thread's: the numbers of split chunks, in order.
    void readNumbersAhead() {
        for (;;) {
            auto chunk = m_split.pop();
            if (!chunk) return;
            GroupScanner::readNumbers((*chunk)->groups);
            const bool last = (*chunk)->last;
            if (!m_full.push(std::move(*chunk)) || last) return;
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
        std::size_t len = m_carry.size();
        // Room for a read after the cut group, kept when the chunk is filled again.
        reserve(chunk, std::max(2 * m_limits.bufferSize, len + m_limits.bufferSize), 0);
        std::memcpy(chunk.text.get(), m_carry.data(), len);
        bool cut = false;  // the text holds no whole group yet
        for (;;) {
            if (!m_eof) {
                if (len == chunk.textCapacity) reserve(chunk, chunk.textCapacity * 2, len);
                len += readSome(chunk.text.get() + len, chunk.textCapacity - len);
            }
            // A group longer than a block is scanned again only once its text has filled the
            // room (which doubles), not after every read: pipes give small reads.
            if (cut && !m_eof && len < chunk.textCapacity) continue;
            const std::size_t used = m_scanner.scan(chunk.text.get(), len, m_eof, chunk.groups, SIZE_MAX);
            cut = chunk.groups.empty();
            if (cut && !m_eof) continue;
            m_carry.assign(chunk.text.get() + used, len - used);
            m_offset += used;
            chunk.endOffset = m_offset;
            chunk.last = m_eof;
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
        do n = ::read(m_file.fd, into, room);
        while (n < 0 && errno == EINTR);
        if (n < 0)
            throw DxfError(m_scanner.lines() + 1, "cannot read '" + m_file.path.string() + "': " + std::strerror(errno));
        if (n == 0) m_eof = true;
        return static_cast<std::size_t>(n);
    }

    OpenedFile m_file;
    ReaderLimits m_limits;
    bool m_ahead;  // read ahead on threads of its own
    GroupScanner m_scanner;
    std::string m_carry;  // the start of a group cut by the end of the last chunk's text
    std::uint64_t m_offset;
    bool m_eof;

    std::unique_ptr<GroupChunk> m_current;  // the reader's
    std::thread m_splitter;
    std::thread m_numberer;
    ChunkQueue m_free{kChunks};   // read, to be filled again
    ChunkQueue m_split{kChunks};  // split into groups, in order
    ChunkQueue m_full{kChunks};   // numbers read too, in order
    std::size_t m_made = 0;       // chunks made, by the splitting thread
};

}  // namespace

std::unique_ptr<GroupSource> memoryGroupSource(std::string_view text, std::size_t start, ReaderLimits limits) {
    return std::make_unique<MemorySource>(text, start, limits);
}

std::unique_ptr<GroupSource> fileGroupSource(OpenedFile file, std::size_t start, ReaderLimits limits) {
    return std::make_unique<FileSource>(std::move(file), start, limits);
}

}  // namespace zk::dxf
