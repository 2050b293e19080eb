/*
 * Sets up the host's classes once per process, base classes first; a repeated call, even during
 * registration, returns at once.
 */
#include "db/HostClasses.h"
#include "db/AcDbEntity.h"
#include "db/AcDbObject.h"

namespace zk::db {

void registerHostClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    AcDbObject::desc();
    AcDbEntity::desc();
    registerTableClasses();
    registerCurveClasses();
    registerOtherEntityClasses();
    registerProxyClasses();
}

}  // namespace zk::db
