// Undo by command: the first change of an object in a command keeps a snapshot of it,
// objects made in the command are remembered; undoing a command puts all back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class AcDbObject;
namespace zk::db {
struct Stub;

class UndoManager {
public:
    // A command starts and ends a group; changes outside any group are not recorded.
    void beginGroup(std::wstring name);
    void endGroup();
    bool recording() const { return m_open; }
    // Called when an object is first opened for write in the group (snapshot before change).
    void recordChange(Stub* stub, std::vector<std::uint8_t> snapshot, bool wasErased);
    void recordCreate(Stub* stub);
    // Changes with one serial belong to one group: an object records itself once per serial.
    std::uint64_t serial() const { return m_serial; }
    // Undoes the last group; false when there is none. Objects must all be closed.
    bool undoLast(std::wstring* name = nullptr);
    size_t groupCount() const { return m_groups.size(); }
    void clear() { m_groups.clear(); m_open = false; }

private:
    struct Record {
        Stub* stub;
        bool created;
        bool wasErased;
        std::vector<std::uint8_t> snapshot;
    };
    struct Group {
        std::wstring name;
        std::vector<Record> records;
    };
    std::vector<Group> m_groups;
    bool m_open = false;
    std::uint64_t m_serial = 1;
};

}  // namespace zk::db
