/*
 * Records groups in binary form on the calling thread and leaves their formatting and writing to
 * worker threads. The write methods pack groups into the current chunk; send() numbers a full one
 * and queues it in m_todo, and work() formats it. writeInTurn() writes the chunks by number and
 * hands them back through m_spare for reuse. m_mutex guards the counters and flags the threads
 * share, and the first failure of a worker is rethrown to the caller by send() or commit(). A
 * writer destroyed before commit() leaves the target file as it was.
 */
#include "dxf/GroupWriter.h"

#include <bit>
#include <optional>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "dxf/DxfError.h"
#include "dxf/GroupReader.h"
#include "dxf/GroupText.h"

namespace zk::dxf {

std::unique_ptr<GroupWriter::Chunk> GroupWriter::newChunk() {
    auto chunk = std::make_unique<Chunk>();
    chunk->data.resize(kChunkSize);
    return chunk;
}

GroupWriter::GroupWriter(const std::filesystem::path& path) : m_file(path), m_chunk(newChunk()) {
    // Two formatters keep up with the objects' own writing on most machines.
    const unsigned n = std::thread::hardware_concurrency() > 2 ? 2 : 1;
    // If the second thread cannot be started, the first must be joined here: the destructor does
    // not run for a half-built object, and destroying a joinable std::thread ends the program.
    try {
        for (unsigned i = 0; i < n; ++i) m_workers.emplace_back([this] { work(); });
    } catch (...) {
        stop();
        throw;
    }
}

GroupWriter::~GroupWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_abandoned = true;  // not committed: nothing more is written
    }
    stop();
}

// Closing the queues ends the workers' pop() loops so that they can be joined. It may run twice,
// from commit() and then the destructor, because joined threads are passed over.
void GroupWriter::stop() {
    m_todo.close();
    m_spare.close();
    for (auto& w : m_workers)
        if (w.joinable()) w.join();
}

// Checked on the calling thread, before anything is recorded, since the formatter indexes a table
// by the code and record() narrows it to 16 bits.
void GroupWriter::checkCode(int code) const {
    if (code < kMinGroupCode || code > kMaxGroupCode)
        throw std::invalid_argument("GroupWriter: group code " + std::to_string(code) + " is out of range");
}

// Gives n bytes in one piece, so a group is not split between chunks and each chunk can be
// formatted alone. A group larger than a whole chunk enlarges the fresh one. The pointer holds
// until the next call.
char* GroupWriter::reserve(std::size_t n) {
    if (m_chunk->data.size() - m_chunk->used < n) {
        send();
        if (m_chunk->data.size() < n) m_chunk->data.resize(n);
    }
    char* p = m_chunk->data.data() + m_chunk->used;
    m_chunk->used += n;
    return p;
}

// Packs a group as code (2 bytes), kind (1), a length (4) for text and binary, then the value. The
// text "AB" takes 3 + 4 + 2 = 9 bytes, an integer 3 + 8 = 11. Values lie unaligned, hence memcpy
// on both sides.
void GroupWriter::record(int code, Kind kind, const void* value, std::size_t size) {
    const bool text = kind == kText || kind == kBinary;
    char* p = reserve(3 + (text ? 4 : 0) + size);
    const auto c = static_cast<std::int16_t>(code);
    std::memcpy(p, &c, 2);
    p[2] = static_cast<char>(kind);
    p += 3;
    if (text) {
        const auto n = static_cast<std::uint32_t>(size);
        std::memcpy(p, &n, 4);
        p += 4;
    }
    std::memcpy(p, value, size);
}

void GroupWriter::write(int code, std::string_view utf8) {
    checkCode(code);
    record(code, kText, utf8.data(), utf8.size());
}

void GroupWriter::writeDouble(int code, double value) {
    if (!std::isfinite(value))
        throw DxfError(0, "group code " + std::to_string(code) + ": cannot write the value " +
                              std::to_string(value) + " (not a finite number)");
    checkCode(code);
    record(code, kDouble, &value, sizeof value);
}

void GroupWriter::writeInt(int code, std::int64_t value) {
    checkCode(code);
    record(code, kInt, &value, sizeof value);
}

void GroupWriter::writeHandle(int code, std::uint64_t handle) {
    checkCode(code);
    record(code, kHandle, &handle, sizeof handle);
}

void GroupWriter::writeBool(int code, bool value) { writeInt(code, value ? 1 : 0); }

void GroupWriter::writeBinary(int code, const std::uint8_t* data, std::size_t size) {
    checkCode(code);
    record(code, kBinary, data, size);
}

void GroupWriter::send() {
    m_chunk->seq = m_sent;
    // The push is refused once the queue is closed, either by fail(), whose exception is passed
    // on, or by the stop() in commit().
    if (!m_todo.push(std::move(m_chunk))) {
        std::lock_guard lock(m_mutex);
        if (m_failure) std::rethrow_exception(m_failure);
        throw std::logic_error("GroupWriter: written to after commit");
    }
    ++m_sent;
    // Another chunk while fewer than the most are in flight, else one that was written.
    std::optional<std::unique_ptr<Chunk>> spare = m_spare.tryPop();
    if (!spare && m_made > kChunksInFlight) spare = m_spare.pop();
    if (spare) {
        m_chunk = std::move(*spare);
    } else {
        m_chunk = newChunk();  // also after a failure: the writer stays usable until it is thrown away
        ++m_made;
    }
    m_chunk->used = 0;
    // Looked at last, when m_chunk has been replaced, so the throw leaves a chunk to record into.
    std::lock_guard lock(m_mutex);
    if (m_failure) std::rethrow_exception(m_failure);
}

void GroupWriter::commit() {
    send();
    {
        std::unique_lock lock(m_mutex);
        // Waits until the chunks sent are written or one has failed. The workers are joined before
        // the file is committed, so none can still be using it.
        m_changed.wait(lock, [&] { return m_written == m_sent || m_failure; });
        if (m_failure) std::rethrow_exception(m_failure);
    }
    stop();
    m_file.commit();
}

// Turns a chunk's groups into text.
static void format(GroupText& text, const char* p, const char* end) {
    while (p < end) {
        std::int16_t code;
        std::memcpy(&code, p, 2);
        const char kind = p[2];
        p += 3;
        // The numbers must match the Kind values that record() stores; 0 and 4 are the ones with a
        // length before the value.
        if (kind == 0 || kind == 4) {
            std::uint32_t n;
            std::memcpy(&n, p, 4);
            if (kind == 0) text.write(code, std::string_view(p + 4, n));
            else text.writeHex(code, reinterpret_cast<const std::uint8_t*>(p + 4), n);
            p += 4 + n;
            continue;
        }
        char value[8];
        std::memcpy(value, p, 8);
        p += 8;
        if (kind == 1) text.writeDouble(code, std::bit_cast<double>(value));
        else if (kind == 2) text.writeInt(code, std::bit_cast<std::int64_t>(value));
        else text.writeHandle(code, std::bit_cast<std::uint64_t>(value));
    }
}

void GroupWriter::fail(std::exception_ptr failure) {
    {
        std::lock_guard lock(m_mutex);
        // The first failure is kept, as later ones may just follow from it. The lock is taken
        // here, so callers must not hold m_mutex.
        if (!m_failure) m_failure = std::move(failure);
    }
    m_changed.notify_all();
    // The recording thread, waiting for room or for a spare chunk, sees the failure.
    m_todo.close();
    m_spare.close();
}

void GroupWriter::work() {
    while (auto chunk = m_todo.pop()) {
        try {
            (*chunk)->text.clear();
            GroupText text((*chunk)->text);
            format(text, (*chunk)->data.data(), (*chunk)->data.data() + (*chunk)->used);
        } catch (...) {
            fail(std::current_exception());
            return;
        }
        writeInTurn(std::move(*chunk));
    }
}

// Chunks are written in order, by whichever worker finds the next one ready.
void GroupWriter::writeInTurn(std::unique_ptr<Chunk> chunk) {
    std::unique_lock lock(m_mutex);
    // If chunk 1 is ready before chunk 0, it is parked here and its worker goes back for more; the
    // worker that brings chunk 0 writes both.
    m_formatted.emplace(chunk->seq, std::move(chunk));
    while (!m_writing && !m_failure && !m_formatted.empty() && m_formatted.begin()->first == m_written) {
        std::unique_ptr<Chunk> next = std::move(m_formatted.begin()->second);
        m_formatted.erase(m_formatted.begin());
        // Marks the file as in use while the lock is released for the slow write. Another worker
        // can then park its chunk and leave, and this loop finds it when it looks again under the
        // lock.
        m_writing = true;
        const bool skip = m_abandoned;
        lock.unlock();
        std::exception_ptr failed;
        try {
            if (!skip) m_file.write(next->text.view());
        } catch (...) {
            failed = std::current_exception();
        }
        // m_writing stays set and m_written is not advanced, so no later chunk can be written
        // after the gap.
        if (failed) {
            fail(failed);
            return;
        }
        lock.lock();
        m_writing = false;
        ++m_written;
        lock.unlock();
        m_spare.push(std::move(next));
        m_changed.notify_all();
        lock.lock();
    }
}

}  // namespace zk::dxf
