#include "DrawingFiles.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "ExitStatus.h"
#include "ProgressBar.h"
#include "ap/AcApDocManager.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "dxf/DxfFormat.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::app {
namespace {

// A large drawing's objects take their memory in huge pages (where the system gives them on
// request): far fewer page faults while reading, and a faster exit. The heap is grown once
// by about what the drawing needs, marked, and given back to the allocator to use.
void prepareHeap(const std::string& path) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    std::error_code ec;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
    constexpr std::size_t kHuge = std::size_t{2} << 20;
    if (ec || fileSize < 2 * kHuge) return;
    const auto bytes = static_cast<std::size_t>(std::min<std::uintmax_t>(fileSize * 2, std::uintmax_t{4} << 30));
    ::mallopt(M_MMAP_THRESHOLD, 64 << 20);  // big blocks from the heap, not from separate mappings
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<std::size_t>(bytes * 2, 1u << 30)));  // kept when freed
    ::mallopt(M_TOP_PAD, 16 << 20);
    void* block = std::malloc(bytes);
    if (block == nullptr) return;
    auto start = (reinterpret_cast<std::uintptr_t>(block) + kHuge - 1) & ~(kHuge - 1);
    auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kHuge - 1);
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    std::free(block);
#endif
}

// The one way a drawing file is read: read(error) fills the database it returns, or returns
// none with the reason in error.
const AcDbDatabase& readWith(const std::string& path, const std::function<const AcDbDatabase*(std::string&)>& read) {
    useDrawingFiles();
    prepareHeap(path);
    std::string error;
    const AcDbDatabase* db = read(error);
    if (db == nullptr) throw CommandFailure(kExitFileError, "zelkova: cannot read " + path + ": " + error);
    for (const std::string& warning : db->readWarnings())
        std::fprintf(stderr, "zelkova: %s: %s\n", path.c_str(), warning.c_str());
    return *db;
}

}  // namespace

void useDrawingFiles() {
    zk::dxf::registerDxfFormat();
    auto& meter = zk::db::fileFormats().meter;
    if (meter) return;
    meter = [](bool writing, const std::string& path) -> zk::db::FileProgress {
        auto bar = std::make_shared<ProgressBar>(writing, path);
        return [bar](std::uint64_t done, std::uint64_t total) { bar->update(done, total); };
    };
}

bool loadModuleIfInstalled() {
    if (acrxDynamicLinker->findModule(L"zelkova").empty()) return false;
    return acrxDynamicLinker->loadModule(L"zelkova", false);
}

std::unique_ptr<AcDbDatabase> readDrawing(const std::string& path) {
    auto db = std::make_unique<AcDbDatabase>(false);
    readWith(path, [&](std::string& error) -> const AcDbDatabase* {
        if (db->readDxfFile(zk::utf8ToWide(path).c_str()) == Acad::eOk) return db.get();
        error = db->lastFileError();
        return nullptr;
    });
    return db;
}

AcApDocument* openDrawing(const std::string& path) {
    AcApDocument* doc = nullptr;
    readWith(path, [&](std::string& error) -> const AcDbDatabase* {
        if (acDocManager->openDocument(zk::utf8ToWide(path).c_str(), doc, error) != Acad::eOk) return nullptr;
        return doc->database();
    });
    return doc;
}

void writeDrawing(AcDbDatabase& db, const std::string& path) {
    useDrawingFiles();
    if (db.saveAs(zk::utf8ToWide(path).c_str(), false) != Acad::eOk)
        throw CommandFailure(kExitFileError, "zelkova: cannot write " + path + ": " + db.lastFileError());
}

void keepUntilExit(std::unique_ptr<AcDbDatabase> db) {
    // Never destroyed, so the drawings stay reachable at exit and leak checkers do not report them.
    static auto* kept = new std::vector<AcDbDatabase*>();
    kept->push_back(db.release());
}

}  // namespace zk::app
