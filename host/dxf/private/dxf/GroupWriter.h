// Writer of the group code / value pairs of an ASCII DXF file.
//
// Layout: the group code right-aligned in three columns ("  0", " 10", "100", "1001"),
// each line ending in "\n". Strings are UTF-8; their control characters and carets use
// the DXF caret notation (newline "^J", carriage return "^M", tab "^I", caret "^ ", the
// others ^@ to ^_), which CodePage::decodeText reads back, so no value can break a line.
// Reals are written in the shortest form that reads back to the same double, always
// with a decimal point or an exponent ("1.0", "0.1", "1e+20") as AutoCAD writes them.
// Handles are uppercase hexadecimal.
//
// The groups are recorded as they come; other threads turn them into text, chunk by chunk,
// and write the chunks in order, so that the caller goes on with the next objects meanwhile.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "base/AtomicFile.h"
#include "base/BoundedQueue.h"
#include "dxf/GroupText.h"

namespace zk::dxf {

class GroupWriter {
public:
    // Writes to a temporary beside path; the file at path changes only on commit().
    // File errors throw std::system_error (see AtomicFile), from a later call of these
    // functions or from commit().
    explicit GroupWriter(const std::filesystem::path& path);
    ~GroupWriter();
    GroupWriter(const GroupWriter&) = delete;
    GroupWriter& operator=(const GroupWriter&) = delete;

    void write(int code, std::string_view utf8);  // std::invalid_argument for codes out of range
    void writeDouble(int code, double value);      // throws DxfError for NaN and infinities
    void writeInt(int code, std::int64_t value);
    void writeHandle(int code, std::uint64_t handle);
    void writeBool(int code, bool value);
    // One binary chunk group, kept as bytes here and turned into hexadecimal text by the
    // formatting threads.
    void writeBinary(int code, const std::uint8_t* data, std::size_t size);

    // Writes out what is recorded and replaces the file. Without it, nothing is changed.
    void commit();

private:
    enum Kind : std::uint8_t { kText = 0, kDouble = 1, kInt = 2, kHandle = 3, kBinary = 4 };
    // Recorded groups: code (2 bytes), kind (1), then 8 bytes of value, or a length (4) and
    // the text's or binary data's bytes; and the text they make.
    struct Chunk {
        std::vector<char> data;
        std::size_t used = 0;
        std::uint64_t seq = 0;
        TextBuffer text;
    };
    static constexpr std::size_t kChunkSize = std::size_t{128} << 10;
    static constexpr std::size_t kChunksInFlight = 8;

    using ChunkQueue = zk::BoundedQueue<std::unique_ptr<Chunk>>;

    static std::unique_ptr<Chunk> newChunk();
    void record(int code, Kind kind, const void* value, std::size_t size);
    char* reserve(std::size_t n);
    void send();   // hands the current chunk to the workers
    void stop();   // ends the workers
    void work();   // a worker: formats chunks, writes those whose turn has come
    void writeInTurn(std::unique_ptr<Chunk> chunk);
    void fail(std::exception_ptr failure);
    void checkCode(int code) const;

    zk::AtomicFile m_file;
    std::unique_ptr<Chunk> m_chunk;
    std::uint64_t m_sent = 0;  // chunks handed over
    std::size_t m_made = 1;    // chunks made: at most one being recorded and kChunksInFlight others
    ChunkQueue m_todo{kChunksInFlight};   // to be formatted
    ChunkQueue m_spare{kChunksInFlight + 1};  // written, to be recorded into again
    std::mutex m_mutex;                   // guards what follows
    std::condition_variable m_changed;
    std::map<std::uint64_t, std::unique_ptr<Chunk>> m_formatted;  // waiting for their turn
    std::uint64_t m_written = 0;  // chunks written
    bool m_writing = false;       // a worker is writing
    bool m_abandoned = false;     // what is recorded is not to be written
    std::exception_ptr m_failure;
    std::vector<std::thread> m_workers;
};

}  // namespace zk::dxf
