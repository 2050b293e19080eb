// The database's access to the internal state of its objects.
#pragma once
#include "db/AcDbObject.h"
#include "db/DbStub.h"

namespace zk::db {

class ObjectAccess {
public:
    static Stub* stub(const AcDbObject* o) { return o->m_stub; }
    // Binds a new object to its slot; it is then open for write, as after appending.
    static void attach(AcDbObject* o, Stub* s, bool openForWrite);
    // Binds an object read from a file to its slot; it is closed.
    static void attachRead(AcDbObject* o, Stub* s);
    static void setOwner(AcDbObject* o, AcDbObjectId owner) { o->m_owner = owner; }
    static Acad::ErrorStatus open(AcDbObject* o, AcDb::OpenMode mode);
    static bool isOpen(const AcDbObject* o) { return o->m_readers > 0 || o->m_writing || o->m_notifying; }
    static void forceClosed(AcDbObject* o);
    // Tells the database when the object's open state differs from wasOpen (first open, last close).
    static void noteOpen(AcDbObject* o, bool wasOpen);
    // One object of the database visited (opened through its id, or undone).
    static void countVisit(AcDbDatabase* db);
    // Puts the object's box in the spatial index (or takes it out) to match its state.
    static void syncIndex(AcDbObject* o);
};

}  // namespace zk::db
