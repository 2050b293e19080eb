// Reads the input as a whole DXF file into a new drawing; a drawing that reads is then
// indexed (entity extents) and written, as the host does with what it opens.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/AcDbDatabase.h"
#include "dxf/DxfError.h"
#include "dxf/DxfFormat.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfWriter.h"

// Fontconfig keeps its configuration for the life of the process (texts are measured with it).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string out = "/tmp/zk-fuzz-dxf-file-" + std::to_string(::getpid()) + ".dxf";
    zk::dxf::registerDxfFormat();
    AcDbDatabase db(false);
    try {
        zk::dxf::readDxfFromMemory(&db, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const zk::dxf::DxfError&) {
        return 0;
    }
    AcDbObjectIdArray hits;
    db.entitiesInBox({-1e300, -1e300, 1e300, 1e300}, false, hits);
    try {
        zk::dxf::writeDxf(&db, out);
    } catch (const zk::dxf::DxfError&) {
        // Values no DXF file can hold (infinities) are refused.
    }
    return 0;
}
