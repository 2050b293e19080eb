// The database's map from handles to object slots. Slots are never taken out: an erased object
// keeps its handle.
//
// Most drawings number their objects densely from 1, so handles up to a bound index an array
// directly: a lookup is one load, and consecutive handles sit side by side in memory. The
// bound grows while at least a quarter of the handles below it are used; the handles above it
// (sparse, or far out) go to a hash table, open addressing in one array of slot pointers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk::db {
struct Stub;

class HandleTable {
public:
    Stub* find(std::uint64_t handle) const {
        if (handle < m_direct.size()) return m_direct[handle];
        return m_count > m_directCount ? findHashed(handle) : nullptr;
    }
    // Adds a slot under its handle (handles are unique).
    void insert(Stub* stub);
    void reserve(std::size_t count);
    std::size_t size() const { return m_count; }

private:
    Stub* findHashed(std::uint64_t handle) const;
    void insertHashed(Stub* stub);
    // Extends the array to size, and moves the hashed slots below it there.
    void growDirect(std::size_t size);
    void growHashed(std::size_t capacity);
    std::size_t indexOf(std::uint64_t handle) const;

    std::vector<Stub*> m_direct;  // by handle, null where no slot has that handle
    std::size_t m_directCount = 0;
    std::vector<Stub*> m_slots;   // a power of two long (64 or more), at most half full
    std::uint64_t m_minHashed = UINT64_MAX;  // the least handle there
    int m_runShift = 64;          // 64 less the bits that number the table's runs of eight
    std::size_t m_count = 0;
};

}  // namespace zk::db
