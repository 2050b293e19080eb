// The database's map from handles to object slots: open addressing in one array of slot
// pointers (a few bytes an object, where a node-based map takes several times that). Slots are
// never taken out: an erased object keeps its handle.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk::db {
struct Stub;

class HandleTable {
public:
    Stub* find(std::uint64_t handle) const;
    // Adds a slot under its handle (handles are unique).
    void insert(Stub* stub);
    void reserve(std::size_t count);
    std::size_t size() const { return m_count; }

private:
    void grow(std::size_t capacity);
    std::size_t indexOf(std::uint64_t handle) const;
    std::vector<Stub*> m_slots;  // a power of two long (64 or more), at most half full
    int m_runShift = 64;         // 64 less the bits that number the table's runs of eight
    std::size_t m_count = 0;
};

}  // namespace zk::db
