// Writing drawings as DXF R2010 (AC1024) in UTF-8.
#pragma once
#include <filesystem>
#include "dxf/Progress.h"

class AcDbDatabase;

namespace zk::dxf {

// Writes the drawing to path through a temporary file: on any failure (DxfError for what
// cannot be written, std::system_error for the file) the file at path is left as it was.
void writeDxf(const AcDbDatabase* db, const std::filesystem::path& path, const Progress& progress = {});

}  // namespace zk::dxf
