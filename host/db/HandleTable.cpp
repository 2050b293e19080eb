#include "db/HandleTable.h"
#include "db/DbStub.h"

namespace zk::db {

// Fibonacci hashing spreads the mostly consecutive handles of a drawing over the table.
std::size_t HandleTable::indexOf(std::uint64_t handle) const {
    return static_cast<std::size_t>(handle * 0x9E3779B97F4A7C15ull) & (m_slots.size() - 1);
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
    const std::size_t mask = capacity - 1;
    for (Stub* s : old) {
        if (s == nullptr) continue;
        std::size_t i = indexOf(s->handle);
        while (m_slots[i] != nullptr) i = (i + 1) & mask;
        m_slots[i] = s;
    }
}

}  // namespace zk::db
