/*
 * Saves a drawing under a fresh name after removing the objects that would stop it from being
 * written. The target's own folder is tried first, then the temporary folder, and the first
 * success ends the search. The database passed in is changed: the erased objects stay erased in
 * it.
 */
#include "RecoveryFile.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/FiniteValues.h"
#include "db/LiveObjects.h"

namespace zk::app {
namespace {

namespace fs = std::filesystem;

// The first free recovery name in the folder.
fs::path freeName(const fs::path& folder, const std::string& stem) {
    std::error_code ec;
    fs::path name = folder / (stem + "_recover.dxf");
    // For plan.dxf the names tried are plan_recover.dxf, then plan_recover-2.dxf. If a folder
    // cannot be examined, exists returns false, and the write itself then reports the trouble.
    for (int n = 2; fs::exists(name, ec) && n < 1000; ++n) name = folder / (stem + "_recover-" + std::to_string(n) + ".dxf");
    return name;
}

std::size_t eraseUnwritable(AcDbDatabase& db) {
    std::vector<AcDbObjectId> bad;
    db.forEachObjectId([&](AcDbObjectId id) {
        const AcDbObject* obj = zk::db::slotObject(id);
        if (obj != nullptr && !id.isErased() && !zk::db::hasFiniteValues(obj)) bad.push_back(id);
    });
    std::size_t erased = 0;
    // Erasing waits until the walk over the ids is finished, so the walk never meets its own
    // changes. Only successful erasures are counted.
    for (AcDbObjectId id : bad) {
        AcDbObject* obj = nullptr;
        if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (obj->erase() == Acad::eOk) ++erased;
        obj->close();
    }
    return erased;
}

}  // namespace

Recovery saveRecoveryFile(AcDbDatabase& db, const std::string& target) {
    Recovery r;
    r.leftOut = eraseUnwritable(db);
    const fs::path t(target);
    const std::string stem = t.stem().empty() ? std::string("drawing") : t.stem().string();
    std::vector<fs::path> folders{t.parent_path()};
    std::error_code ec;
    if (fs::path tmp = fs::temp_directory_path(ec); !ec) folders.push_back(tmp);
    for (const fs::path& folder : folders) {
        const fs::path path = freeName(folder, stem);
        if (db.dxfOut(zk::utf8ToWide(path.string()).c_str()) == Acad::eOk) {
            r.path = path.string();
            // Drops the reason left by a failed first folder.
            r.error.clear();
            return r;
        }
        r.error = db.lastFileError();
    }
    return r;
}

}  // namespace zk::app
