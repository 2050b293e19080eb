// Reading and writing drawing files for both hosts: one way in and one way out, each with a
// progress bar and the messages users see when a file cannot be read or written.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

class AcApDocument;
class AcDbDatabase;

namespace zk::app {

// A failure already told as a message for standard error, with the exit status to return.
struct CommandFailure : std::runtime_error {
    CommandFailure(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

// Makes the host kit ready for drawing files: the DXF format, and a progress bar on standard
// error for each drawing read or written, unless a host has set a meter of its own.
void useDrawingFiles();
// Loads the Zelkova module when it is in the module folders, so that the drawing's
// annotations are read as its entities; false when it is not there.
bool loadModuleIfInstalled();

// Reads the DXF file into a new database; throws CommandFailure "zelkova: cannot read PATH: ..."
// and tells each value the reader mended as "zelkova: PATH: line N: ..." on standard error.
std::unique_ptr<AcDbDatabase> readDrawing(const std::string& path);
// The same read, the drawing opened as the current document (its saved view restored).
AcApDocument* openDrawing(const std::string& path);
// Writes the drawing as DXF; the file is replaced only when the whole drawing was written.
// Throws CommandFailure "zelkova: cannot write PATH: ...".
void writeDrawing(AcDbDatabase& db, const std::string& path);

// Leaves a drawing the program is done with to the system, which frees it at exit faster than
// deleting its objects one by one.
void keepUntilExit(std::unique_ptr<AcDbDatabase> db);

}  // namespace zk::app
