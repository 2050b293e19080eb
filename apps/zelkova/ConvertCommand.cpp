// zelkova convert IN.dxf OUT.dxf [--explode]: reads a drawing and writes it as DXF R2010;
// with --explode, the module's annotations and elevation marks as plain lines, texts and hatches.
#include <cstdio>
#include <iostream>

#include "Commands.h"
#include "DrawingFiles.h"
#include "ExplodedCopy.h"
#include "ProgressBar.h"
#include "db/AcDbDatabase.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::app {
namespace {

struct ConvertOptions {
    std::string in, out;
    bool explode = false;
};

int convert(const ConvertOptions& o) {
    // The module first, so that annotations are read as its entities: they are written with
    // their graphics for other programs, and they can be exploded.
    if (!loadModuleIfInstalled() && o.explode) {
        std::fprintf(stderr, "zelkova: --explode needs the Zelkova module (zelkova.so), which is not in the "
                             "module folders; nothing was written\n");
        return kExitFileError;
    }
    int status = kExitOk;
    try {
        auto db = readDrawing(o.in);
        if (o.explode) {
            ProgressBar bar("exploding " + o.in);
            const ExplodeResult r =
                explodeCustomEntities(*db, [&](std::uint64_t done, std::uint64_t total) { bar.update(done, total); });
            if (r.refused > 0)
                std::fprintf(stderr, "zelkova: %zu entities could not be exploded and are written as they are\n",
                             r.refused);
        }
        writeDrawing(*db, o.out);
        keepUntilExit(std::move(db));
    } catch (const CommandFailure& f) {
        std::cerr << f.what() << '\n';
        status = f.status;
    }
    acrxDynamicLinker->unloadAll();
    return status;
}

}  // namespace

void addConvertCommand(CLI::App& app, int& status) {
    CLI::App* cmd = app.add_subcommand("convert", "Read a DXF drawing and write it as DXF R2010 (UTF-8)");
    auto o = std::make_shared<ConvertOptions>();
    cmd->add_option("IN", o->in, "the drawing to read")->required();
    cmd->add_option("OUT", o->out, "the file to write (replaced only when written whole)")->required();
    cmd->add_flag("--explode", o->explode,
                  "write annotations and elevation marks as plain lines, texts and hatches, for programs that do "
                  "not show their proxy graphics");
    cmd->callback([o, &status] { status = convert(*o); });
}

}  // namespace zk::app
