// zelkova convert IN.dxf OUT.dxf: reads a drawing and writes it as DXF R2010.
#include <iostream>

#include "Commands.h"
#include "DrawingFiles.h"
#include "db/AcDbDatabase.h"

namespace zk::app {

void addConvertCommand(CLI::App& app, int& status) {
    CLI::App* cmd = app.add_subcommand("convert", "Read a DXF drawing and write it as DXF R2010 (UTF-8)");
    auto in = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    cmd->add_option("IN", *in, "the drawing to read")->required();
    cmd->add_option("OUT", *out, "the file to write (replaced only when written whole)")->required();
    cmd->callback([in, out, &status] {
        try {
            auto db = loadDrawing(*in);
            saveDrawing(*db, *out);
            keepUntilExit(std::move(db));
            status = kExitOk;
        } catch (const CommandFailure& f) {
            std::cerr << f.what() << '\n';
            status = f.status;
        }
    });
}

}  // namespace zk::app
