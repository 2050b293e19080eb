// Identifiers of database objects. An id names a slot of its database that lives as long
// as the database, so ids stay valid across erase and undo.
#pragma once
#include <cstddef>
#include <functional>
#include "db/AcDbHandle.h"
#include "ge/AcArray.h"

class AcDbDatabase;
class AcDbObject;
class AcRxClass;
namespace zk::db { struct Stub; }

class AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(zk::db::Stub* s) : m_stub(s) {}
    static const AcDbObjectId kNull;

    bool isNull() const { return m_stub == nullptr; }
    void setNull() { m_stub = nullptr; }
    bool isValid() const;
    bool isErased() const;
    bool isEffectivelyErased() const { return isErased(); }
    AcDbDatabase* database() const;
    AcDbHandle handle() const;
    AcRxClass* objectClass() const;
    Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(m_stub); }
    AcDbObjectId& setFromOldId(Adesk::IntPtr oldId) {
        m_stub = reinterpret_cast<zk::db::Stub*>(oldId);
        return *this;
    }

    bool operator==(const AcDbObjectId& o) const { return m_stub == o.m_stub; }
    bool operator!=(const AcDbObjectId& o) const { return m_stub != o.m_stub; }
    bool operator<(const AcDbObjectId& o) const { return m_stub < o.m_stub; }
    zk::db::Stub* stub() const { return m_stub; }

private:
    zk::db::Stub* m_stub = nullptr;
};

// Typed id names the platform uses for references of different strength.
typedef AcDbObjectId AcDbHardOwnershipId;
typedef AcDbObjectId AcDbSoftOwnershipId;
typedef AcDbObjectId AcDbHardPointerId;
typedef AcDbObjectId AcDbSoftPointerId;

typedef AcArray<AcDbObjectId> AcDbObjectIdArray;
typedef AcArray<int> AcDbIntArray;
typedef AcArray<void*> AcDbVoidPtrArray;
typedef AcArray<Adesk::IntPtr> AcDbIntPtrArray;

template <>
struct std::hash<AcDbObjectId> {
    size_t operator()(const AcDbObjectId& id) const noexcept {
        return std::hash<const void*>()(id.stub());
    }
};
