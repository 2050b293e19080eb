#include "db/HandleTable.h"
#include "db/DbStub.h"

#include <algorithm>
#include <bit>

namespace zk::db {
namespace {
// The array covers this many handles from the start, used or not (32 KiB).
constexpr std::size_t kMinDirect = 4096;
}  // namespace

void HandleTable::insert(Stub* stub) {
    const std::uint64_t h = stub->handle;
    if (h >= m_direct.size()) {
        // The array grows to the power of two past the handle while a quarter of it stays used.
        if (h < kMinDirect || h < 2 * (m_count + 1))
            growDirect(std::max(kMinDirect, std::bit_ceil(static_cast<std::size_t>(h) + 1)));
    }
    ++m_count;
    if (h < m_direct.size()) {
        m_direct[h] = stub;
        ++m_directCount;
        return;
    }
    insertHashed(stub);
}

void HandleTable::reserve(std::size_t count) {
    // Room only: the array's memory is taken as the handles come.
    m_direct.reserve(std::max(kMinDirect, std::bit_ceil(count)));
}

void HandleTable::growDirect(std::size_t size) {
    m_direct.resize(size, nullptr);
    if (m_count == m_directCount || m_minHashed >= size) return;
    // The hashed slots the array covers now move there; the others are hashed again.
    std::vector<Stub*> old;
    old.swap(m_slots);
    m_runShift = 64;
    m_minHashed = UINT64_MAX;
    for (Stub* s : old) {
        if (s == nullptr) continue;
        if (s->handle < size) {
            m_direct[s->handle] = s;
            ++m_directCount;
        } else {
            insertHashed(s);
        }
    }
}

// Runs of eight consecutive handles share one cache line of the table, and Fibonacci hashing
// (the product's high bits) spreads the runs over it.
std::size_t HandleTable::indexOf(std::uint64_t handle) const {
    const std::uint64_t run = (handle >> 3) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((run >> m_runShift) << 3 | (handle & 7));
}

Stub* HandleTable::findHashed(std::uint64_t handle) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = indexOf(handle);; i = (i + 1) & mask) {
        Stub* s = m_slots[i];
        if (s == nullptr) return nullptr;
        if (s->handle == handle) return s;
    }
}

void HandleTable::insertHashed(Stub* stub) {
    m_minHashed = std::min(m_minHashed, stub->handle);
    const std::size_t hashed = m_count - m_directCount;  // this one included
    if (hashed * 2 > m_slots.size()) growHashed(m_slots.empty() ? 64 : m_slots.size() * 2);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = indexOf(stub->handle);
    while (m_slots[i] != nullptr) i = (i + 1) & mask;
    m_slots[i] = stub;
}

void HandleTable::growHashed(std::size_t capacity) {
    std::vector<Stub*> old;
    old.swap(m_slots);
    m_slots.assign(capacity, nullptr);
    m_runShift = 64 - (std::countr_zero(capacity) - 3);
    const std::size_t mask = capacity - 1;
    for (Stub* s : old) {
        if (s == nullptr) continue;
        std::size_t i = indexOf(s->handle);
        while (m_slots[i] != nullptr) i = (i + 1) & mask;
        m_slots[i] = s;
    }
}

}  // namespace zk::db
