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

GroupWriter::GroupWriter(const std::filesystem::path& path) : file_(path), chunk_(newChunk()) {
    // Two formatters keep up with the objects' own writing on most machines.
    const unsigned n = std::thread::hardware_concurrency() > 2 ? 2 : 1;
    try {
        for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
    } catch (...) {
        stop();
        throw;
    }
}

GroupWriter::~GroupWriter() {
    {
        std::lock_guard lock(mutex_);
        abandoned_ = true;  // not committed: nothing more is written
    }
    stop();
}

void GroupWriter::stop() {
    todo_.close();
    spare_.close();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
}

void GroupWriter::checkCode(int code) const {
    if (code < kMinGroupCode || code > kMaxGroupCode)
        throw std::invalid_argument("GroupWriter: group code " + std::to_string(code) + " is out of range");
}

char* GroupWriter::reserve(std::size_t n) {
    if (chunk_->data.size() - chunk_->used < n) {
        send();
        if (chunk_->data.size() < n) chunk_->data.resize(n);
    }
    char* p = chunk_->data.data() + chunk_->used;
    chunk_->used += n;
    return p;
}

void GroupWriter::record(int code, Kind kind, const void* value, std::size_t size) {
    const bool text = kind == kText;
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

void GroupWriter::send() {
    chunk_->seq = sent_;
    if (!todo_.push(std::move(chunk_))) {
        std::lock_guard lock(mutex_);
        if (failure_) std::rethrow_exception(failure_);
        throw std::logic_error("GroupWriter: written to after commit");
    }
    ++sent_;
    // Another chunk while fewer than the most are in flight, else one that was written.
    std::optional<std::unique_ptr<Chunk>> spare = spare_.tryPop();
    if (!spare && made_ > kChunksInFlight) spare = spare_.pop();
    if (spare) {
        chunk_ = std::move(*spare);
    } else {
        std::lock_guard lock(mutex_);
        if (failure_) std::rethrow_exception(failure_);
        chunk_ = newChunk();
        ++made_;
    }
    chunk_->used = 0;
}

void GroupWriter::commit() {
    send();
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return written_ == sent_ || failure_; });
        if (failure_) std::rethrow_exception(failure_);
    }
    stop();
    file_.commit();
}

// Turns a chunk's groups into text.
static void format(GroupText& text, const char* p, const char* end) {
    while (p < end) {
        std::int16_t code;
        std::memcpy(&code, p, 2);
        const char kind = p[2];
        p += 3;
        if (kind == 0) {
            std::uint32_t n;
            std::memcpy(&n, p, 4);
            text.write(code, std::string_view(p + 4, n));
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
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::move(failure);
    }
    changed_.notify_all();
    // The recording thread, waiting for room or for a spare chunk, sees the failure.
    todo_.close();
    spare_.close();
}

void GroupWriter::work() {
    while (auto chunk = todo_.pop()) {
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
    std::unique_lock lock(mutex_);
    formatted_.emplace(chunk->seq, std::move(chunk));
    while (!writing_ && !failure_ && !formatted_.empty() && formatted_.begin()->first == written_) {
        std::unique_ptr<Chunk> next = std::move(formatted_.begin()->second);
        formatted_.erase(formatted_.begin());
        writing_ = true;
        const bool skip = abandoned_;
        lock.unlock();
        std::exception_ptr failed;
        try {
            if (!skip) file_.write(next->text.view());
        } catch (...) {
            failed = std::current_exception();
        }
        if (failed) {
            fail(failed);
            return;
        }
        lock.lock();
        writing_ = false;
        ++written_;
        lock.unlock();
        spare_.push(std::move(next));
        changed_.notify_all();
        lock.lock();
    }
}

}  // namespace zk::dxf
