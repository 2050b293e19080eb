// zelkova render DRAWING -o OUT.svg|OUT.png|OUT.pdf [--size WxH] [--window X1,Y1,X2,Y2]:
// a picture of the drawing's model space, drawn by the entities' own drawing code.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Commands.h"
#include "DrawingFiles.h"
#include "ProgressBar.h"
#include "db/AcDbDatabase.h"
#include "render/PictureFile.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::app {
namespace {

// The options as typed; an empty size or window means that it was not given, and the picture
// writer's default stands.
struct RenderOptions {
    std::string drawing, out, size, window;
};

// Numbers separated by the separator, each read whole; nothing when any is not a number.
std::optional<std::vector<double>> numbers(const std::string& text, char separator) {
    std::vector<double> out;
    size_t start = 0;
    while (true) {
        // Without a further separator, find gives npos, which is cut to the end of the text. For
        // "1600x1200" the parts end at 4 and then at 9.
        const size_t end = std::min(text.find(separator, start), text.size());
        double v = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        // from_chars does not accept a leading plus sign, so it is stepped over.
        if (first < last && *first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, v);
        // An empty part fails to parse, which rejects "1,,2" and a trailing separator. The pointer
        // check rejects "12a", and isfinite rejects "inf" and "nan", which from_chars would
        // accept.
        if (ec != std::errc() || ptr != last || !std::isfinite(v)) return std::nullopt;
        out.push_back(v);
        // This is the only successful way out, so the list holds at least one number.
        if (end == text.size()) return out;
        start = end + 1;
    }
}

// The options as the picture writer takes them; a message for standard error when bad.
std::optional<zk::render::PictureOptions> pictureOptions(const RenderOptions& o, std::string& error) {
    zk::render::PictureOptions p;
    const auto format = zk::render::pictureFormatFor(o.out);
    if (!format) {
        error = "the picture's format comes from its extension: .svg, .png or .pdf (not '" + o.out + "')";
        return std::nullopt;
    }
    p.format = *format;
    if (!o.size.empty()) {
        std::string s = o.size;
        // A capital X is accepted as well. The change is made in a copy, so the message can still
        // quote the option as typed.
        for (char& c : s)
            if (c == 'X') c = 'x';
        const auto wh = numbers(s, 'x');
        if (!wh || wh->size() != 2 || !((*wh)[0] > 0) || !((*wh)[1] > 0)) {
            error = "--size takes WIDTHxHEIGHT with positive numbers, e.g. 1600x1200 (not '" + o.size + "')";
            return std::nullopt;
        }
        p.width = (*wh)[0];
        p.height = (*wh)[1];
        // Only PNG is held to whole pixels: 800.5x600 is refused for it but accepted for SVG and
        // PDF.
        if (p.format == zk::render::PictureFormat::Png &&
            (p.width != std::floor(p.width) || p.height != std::floor(p.height) || p.width > 32767 ||
             p.height > 32767)) {
            error = "a PNG picture's size is in whole pixels, at most 32767x32767 (not '" + o.size + "')";
            return std::nullopt;
        }
    }
    if (!o.window.empty()) {
        const auto c = numbers(o.window, ',');
        // Exactly four numbers are needed before the corners are used; a wrong count and a box
        // that is not valid end in the same message below.
        const auto w = c && c->size() == 4
                           ? std::optional(zk::render::Window::fromCorners((*c)[0], (*c)[1], (*c)[2], (*c)[3]))
                           : std::nullopt;
        if (!w || !w->isValid()) {
            error = "--window takes X1,Y1,X2,Y2, two opposite corners of a box with a width and a height (not '" +
                    o.window + "')";
            return std::nullopt;
        }
        p.window = *w;
    }
    return p;
}

// Options are checked before the module is loaded or the drawing read, so a mistyped one is
// reported at once with the usage status.
int render(const RenderOptions& o) {
    std::string error;
    auto picture = pictureOptions(o, error);
    if (!picture) {
        std::fprintf(stderr, "zelkova render: %s\n", error.c_str());
        return kExitUsage;
    }
    // Must come before the drawing is read, as its entities are created during reading.
    loadModuleIfInstalled();  // so that its entities draw themselves
    int status = kExitOk;
    try {
        auto db = readDrawing(o.drawing);
        {
            ProgressBar bar("drawing " + o.out);
            // The function refers to the bar, so the picture has to be written inside this block,
            // while the bar exists.
            picture->progress = [&](std::uint64_t done, std::uint64_t total) { bar.update(done, total); };
            zk::render::writePicture(*db, o.out, *picture);
        }
        // On success the drawing is never destroyed, so no destructor of a module's entity runs
        // after the unloading below. When an exception is thrown, the drawing is deleted on the
        // way out of the try block, while the module is still loaded.
        keepUntilExit(std::move(db));
    } catch (const CommandFailure& f) {
        // CommandFailure is itself a std::exception, so it is caught first to keep its own status;
        // its message is printed without a further prefix.
        std::fprintf(stderr, "%s\n", f.what());
        status = f.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelkova: %s\n", e.what());
        status = kExitFileError;
    }
    // Reached after success and after a caught failure alike.
    acrxDynamicLinker->unloadAll();
    return status;
}

}  // namespace

void addRenderCommand(CLI::App& app, int& status) {
    // Shared with the callback, because CLI11 fills these strings and runs the callback after this
    // function has returned.
    auto o = std::make_shared<RenderOptions>();
    CLI::App* cmd = app.add_subcommand("render", "Draw a picture of a DXF drawing (SVG, PNG or PDF)");
    cmd->add_option("DRAWING", o->drawing, "the drawing to read")->required();
    cmd->add_option("-o,--out", o->out, "the picture to write: .svg, .png or .pdf (replaced only when written whole)")
        ->required();
    cmd->add_option("--size", o->size, "WIDTHxHEIGHT: pixels for PNG, points for SVG and PDF (default 1600x1200)");
    cmd->add_option("--window", o->window,
                    "X1,Y1,X2,Y2: the part of the drawing to show (default: its extents with a margin)");
    cmd->callback([o, &status] { status = render(*o); });
}

}  // namespace zk::app
