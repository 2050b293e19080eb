#include "DrawingFiles.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>
#include <system_error>

#include "Commands.h"
#include "base/Utf.h"
#include "ProgressBar.h"
#include "ReadWarnings.h"
#include "db/AcDbDatabase.h"
#include "dxf/DxfError.h"
#include "dxf/DxfFormat.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfWriter.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::app {

// A large drawing's objects take their memory in huge pages (where the system gives them on
// request): far fewer page faults while reading, and a faster exit. The heap is grown once
// by about what the drawing needs, marked, and given back to the allocator to use.
static void prepareHeap(std::uintmax_t fileSize) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHuge = std::size_t{2} << 20;
    if (fileSize < 2 * kHuge) return;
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

bool loadModuleIfInstalled() {
    if (acrxDynamicLinker->findModule(L"zelkova").empty()) return false;
    return acrxDynamicLinker->loadModule(L"zelkova", false);
}

std::unique_ptr<AcDbDatabase> loadDrawing(const std::string& path) {
    zk::dxf::registerDxfFormat();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec) prepareHeap(size);
    auto db = std::make_unique<AcDbDatabase>(false);
    try {
        ProgressBar bar(false, path);
        zk::dxf::readDxf(db.get(), path, [&](std::uint64_t done, std::uint64_t total) { bar.update(done, total); });
    } catch (const std::bad_alloc&) {
        throw CommandFailure(kExitFileError, "zelkova: cannot read " + path + ": not enough memory");
    } catch (const std::exception& e) {
        throw CommandFailure(kExitFileError, "zelkova: cannot read " + path + ": " + e.what());
    }
    reportReadWarnings(*db, path);
    db->setFilename(zk::utf8ToWide(path));
    return db;
}

void saveDrawing(const AcDbDatabase& db, const std::string& path) {
    zk::dxf::registerDxfFormat();
    try {
        ProgressBar bar(true, path);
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
