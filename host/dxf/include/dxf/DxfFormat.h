// DXF as the drawing file format of the database (AcDbDatabase::readDxfFile, saveAs, dxfOut).
#pragma once

namespace zk::dxf {

// Registers the reader and writer in zk::db::fileFormats(); safe to call again.
void registerDxfFormat();

}  // namespace zk::dxf
