// ERASE and EXPLODE.
#include "db/AcDbEntity.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"

namespace zk::cmd {

void cmdErase() {
    AcDbObjectIdArray ids;
    if (!selectForEdit(ids)) return;
    editEntities(ids, [](AcDbEntity* ent) { ent->erase(); });
}

void cmdExplode() {
    AcDbObjectIdArray ids;
    if (!selectForEdit(ids)) return;
    int refused = 0;
    // Every entity is tried even after a refusal, and the count is reported once at the end.
    editEntities(ids, [&](AcDbEntity* ent) {
        AcDbVoidPtrArray pieces;
        // An explode that succeeds but yields no pieces counts as refused, because erasing the
        // source then would leave nothing in its place.
        if (ent->explode(pieces) != Acad::eOk || pieces.isEmpty()) {
            // These pieces never joined a drawing, so they are freed here.
            for (void* p : pieces) delete static_cast<AcDbEntity*>(p);
            ++refused;
            return;
        }
        for (void* p : pieces) appendEntityAsIs(static_cast<AcDbEntity*>(p));
        ent->erase();
    });
    if (refused > 0) acutPrintf(L"\n%d 个对象无法分解。", refused);
}

}  // namespace zk::cmd
