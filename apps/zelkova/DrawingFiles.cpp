#include "DrawingFiles.h"

#include <new>
#include <vector>
#include <system_error>

#include "Commands.h"
#include "base/Utf.h"
#include "ProgressBar.h"
#include "db/AcDbDatabase.h"
#include "dxf/DxfError.h"
#include "dxf/DxfFormat.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfWriter.h"

namespace zk::app {

std::unique_ptr<AcDbDatabase> loadDrawing(const std::string& path) {
    zk::dxf::registerDxfFormat();
    auto db = std::make_unique<AcDbDatabase>(false);
    try {
        ProgressBar bar("reading " + path);
        zk::dxf::readDxf(db.get(), path, [&](std::uint64_t done, std::uint64_t total) { bar.update(done, total); });
    } catch (const std::bad_alloc&) {
        throw CommandFailure(kExitFileError, "zelkova: cannot read " + path + ": not enough memory");
    } catch (const std::exception& e) {
        throw CommandFailure(kExitFileError, "zelkova: cannot read " + path + ": " + e.what());
    }
    db->setFilename(zk::utf8ToWide(path));
    return db;
}

void saveDrawing(const AcDbDatabase& db, const std::string& path) {
    zk::dxf::registerDxfFormat();
    try {
        ProgressBar bar("writing " + path);
        zk::dxf::writeDxf(&db, path, [&](std::uint64_t done, std::uint64_t total) { bar.update(done, total); });
    } catch (const std::system_error& e) {
        // The file layer's message names the file already.
        throw CommandFailure(kExitFileError, std::string("zelkova: ") + e.what());
    } catch (const std::exception& e) {
        throw CommandFailure(kExitFileError, "zelkova: cannot write " + path + ": " + e.what());
    }
}

void keepUntilExit(std::unique_ptr<AcDbDatabase> db) {
    // Never destroyed, so the drawings stay reachable at exit and leak checkers do not report them.
    static auto* kept = new std::vector<AcDbDatabase*>();
    kept->push_back(db.release());
}

}  // namespace zk::app
