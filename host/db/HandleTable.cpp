#include "db/HandleTable.h"
#include "db/DbStub.h"

#include <bit>

namespace zk::db {

// Runs of eight consecutive handles share one cache line of the table, and Fibonacci hashing
// (the product's high bits) spreads the runs over it: a drawing's handles are mostly
// consecutive, so reading one looks up its objects' handles in the same few lines.
std::size_t HandleTable::indexOf(std::uint64_t handle) const {
    const std::uint64_t run = (handle >> 3) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((run >> m_runShift) << 3 | (handle & 7));
}

Stub* HandleTable::find(std::uint64_t handle) const {
    if (m_slots.empty()) return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = indexOf(handle);; i = (i + 1) & mask) {
        Stub* s = m_slots[i];
        if (s == nullptr) return nullptr;
        if (s->handle == handle) return s;
    }
}

void HandleTable::insert(Stub* stub) {
    if ((m_count + 1) * 2 > m_slots.size()) grow(m_slots.empty() ? 64 : m_slots.size() * 2);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = indexOf(stub->handle);
    while (m_slots[i] != nullptr) i = (i + 1) & mask;
    m_slots[i] = stub;
    ++m_count;
}

void HandleTable::reserve(std::size_t count) {
    std::size_t capacity = 64;
    while (capacity < count * 2) capacity *= 2;
    if (capacity > m_slots.size()) grow(capacity);
}

void HandleTable::grow(std::size_t capacity) {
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
