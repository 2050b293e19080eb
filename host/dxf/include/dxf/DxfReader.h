// Reading DXF drawings (R12 to R2018, ASCII) into a database.
#pragma once
#include <filesystem>
#include <string_view>
#include "dxf/Progress.h"

class AcDbDatabase;

namespace zk::dxf {

// Reads the file into db, which must hold no objects yet (an AcDbDatabase made with
// buildDefaultDrawing = false). Throws DxfError, with the line, for a file it cannot read;
// the database is then incomplete and is to be thrown away.
void readDxf(AcDbDatabase* db, const std::filesystem::path& path, const Progress& progress = {});
// The same for a file's content in memory.
void readDxfFromMemory(AcDbDatabase* db, std::string_view content, const Progress& progress = {});

}  // namespace zk::dxf
