// Objects opened by id for the length of a scope, and the working database.
#pragma once
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObject.h"

namespace zk::support {

// An object of class T opened by id; closed when the holder goes.
template <class T>
class Opened {
public:
    Opened(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
        if (acdbOpenObject(m_obj, id, mode, openErased) != Acad::eOk) m_obj = nullptr;
    }
    ~Opened() {
        if (m_obj) m_obj->close();
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    explicit operator bool() const { return m_obj != nullptr; }
    T* get() const { return m_obj; }
    T* operator->() const { return m_obj; }

private:
    T* m_obj = nullptr;
};

inline AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace zk::support
