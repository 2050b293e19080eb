// Loading and saving drawings for the subcommands, with progress bars and the messages
// users see when a file cannot be read or written.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

class AcDbDatabase;

namespace zk::app {

// A failure already told as a message for standard error, with the exit status to return.
struct CommandFailure : std::runtime_error {
    CommandFailure(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

// Loads the Zelkova module when it is in the module folders, so that the drawing's
// annotations are read as its entities; false when it is not there.
bool loadModuleIfInstalled();
// Reads the DXF file; throws CommandFailure "zelkova: cannot read PATH: line N: ...".
std::unique_ptr<AcDbDatabase> loadDrawing(const std::string& path);
// Writes the drawing as DXF; the file is replaced only when the whole drawing was written.
void saveDrawing(const AcDbDatabase& db, const std::string& path);
// Leaves a drawing the program is done with to the system, which frees it at exit faster than
// deleting its objects one by one.
void keepUntilExit(std::unique_ptr<AcDbDatabase> db);

}  // namespace zk::app
