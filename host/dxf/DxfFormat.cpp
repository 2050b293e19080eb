/*
 * Connects DXF reading and writing to the host's table of file formats. The registered functions
 * run the operation inside run(), which turns exceptions into a status and a message, so none
 * derived from std::exception reaches the caller.
 */
#include "dxf/DxfFormat.h"

#include <new>
#include <system_error>

#include "db/AcDbDatabase.h"
#include "db/HostClasses.h"
#include "dxf/DxfError.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfWriter.h"

namespace zk::dxf {

// Runs a file operation; its failure becomes the status and the message of the database.
template <class F>
static Acad::ErrorStatus run(F f, Acad::ErrorStatus failure, std::string& error) {
    try {
        f();
        return Acad::eOk;
    } catch (const DxfError& e) {
        error = e.what();
        return e.line == 0 ? Acad::eFileAccessErr : failure;
    } catch (const std::system_error& e) {
        // Has to stand before the std::exception handler, which would catch it too and return the
        // general failure.
        error = e.what();
        return Acad::eFileAccessErr;
    } catch (const std::bad_alloc&) {
        error = "not enough memory";
        return Acad::eOutOfMemory;
    } catch (const std::exception& e) {
        error = e.what();
        return failure;
    }
}

// The application's meter for the file, or none.
static Progress meterFor(bool writing, const std::string& path) {
    const auto& meter = zk::db::fileFormats().meter;
    // An empty Progress tests false, and reader and writer then skip reporting.
    return meter ? Progress(meter(writing, path)) : Progress();
}

void registerDxfFormat() {
    // The classes must exist before a read can create objects of them.
    zk::db::registerHostClasses();
    auto& formats = zk::db::fileFormats();
    formats.read = [](AcDbDatabase* db, const std::string& path, std::string& error) {
        return run([&] { readDxf(db, path, meterFor(false, path)); }, Acad::eDxfReadAborted, error);
    };
    formats.write = [](const AcDbDatabase* db, const std::string& path, std::string& error) {
        return run([&] { writeDxf(db, path, meterFor(true, path)); }, Acad::eFilerError, error);
    };
}

}  // namespace zk::dxf
