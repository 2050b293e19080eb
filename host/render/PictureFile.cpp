/*
 * Writes a picture of a drawing's model space to a PNG, SVG or PDF file. The options are checked
 * first, then a cairo surface is made, painted white and drawn on, and its bytes go through a Sink
 * to an atomic file. A failure at any checked stage is thrown, so the file is committed just when
 * all of them succeeded.
 */
#include "render/PictureFile.h"
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include "base/AtomicFile.h"

namespace zk::render {

namespace {

constexpr double kMaxPixels = 32767;  // cairo's image surfaces are no larger

// What cairo writes goes to the temporary file; the first failure is kept to be thrown.
struct Sink {
    zk::AtomicFile file;
    std::exception_ptr error;

    // An exception must not pass through cairo's C code, so it is kept in the sink and cairo gets
    // an error status.
    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        auto* sink = static_cast<Sink*>(closure);
        // After the first failure nothing more is written, and the first exception stays the one
        // reported.
        if (sink->error) return CAIRO_STATUS_WRITE_ERROR;
        try {
            sink->file.write(std::string_view(reinterpret_cast<const char*>(data), length));
            return CAIRO_STATUS_SUCCESS;
        } catch (...) {
            sink->error = std::current_exception();
            return CAIRO_STATUS_WRITE_ERROR;
        }
    }
};

struct SurfaceDone {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDone {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

void check(cairo_status_t status, const Sink& sink, const std::string& path) {
    // The kept exception comes first because it tells the cause, where cairo knows just that a
    // write failed.
    if (sink.error) std::rethrow_exception(sink.error);
    if (status == CAIRO_STATUS_NO_MEMORY) throw std::runtime_error("cannot write '" + path + "': not enough memory");
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write '" + path + "': " + cairo_status_to_string(status));
}

void validate(const PictureOptions& o) {
    // The negated comparisons refuse NaN as well as zero and negative sizes.
    if (!(o.width > 0) || !(o.height > 0) || !std::isfinite(o.width) || !std::isfinite(o.height))
        throw std::invalid_argument("the picture's width and height must be positive");
    // The PNG surface is made with int sizes, so a fraction would be cut off without notice.
    if (o.format == PictureFormat::Png &&
        (o.width > kMaxPixels || o.height > kMaxPixels || o.width != std::floor(o.width) ||
         o.height != std::floor(o.height)))
        throw std::invalid_argument("a PNG picture's width and height must be whole numbers of pixels up to 32767");
    if (o.window && !o.window->isValid())
        throw std::invalid_argument("the window must have a width and a height");
}

}  // namespace

std::optional<PictureFormat> pictureFormatFor(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return PictureFormat::Png;
    if (ext == ".svg") return PictureFormat::Svg;
    if (ext == ".pdf") return PictureFormat::Pdf;
    return std::nullopt;
}

void writePicture(AcDbDatabase& db, const std::string& path, const PictureOptions& options) {
    validate(options);
    const double w = options.width, h = options.height;
    const Window window = options.window ? *options.window : defaultWindow(db, w / h);
    const ViewTransform view(window, w, h);

    // Declared before the surface and so destroyed after it: cairo may still write to the sink
    // while a surface is being destroyed.
    Sink sink;
    sink.file.open(path);
    std::unique_ptr<cairo_surface_t, SurfaceDone> surface;
    switch (options.format) {
        case PictureFormat::Png:
            surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h)));
            break;
        case PictureFormat::Svg: surface.reset(cairo_svg_surface_create_for_stream(&Sink::write, &sink, w, h)); break;
        case PictureFormat::Pdf: surface.reset(cairo_pdf_surface_create_for_stream(&Sink::write, &sink, w, h)); break;
    }
    // On failure cairo returns a surface in an error state, not null, so its status must be asked.
    check(cairo_surface_status(surface.get()), sink, path);
    const PageUnits units = options.format == PictureFormat::Png ? PageUnits::pixels() : PageUnits::points();
    {
        std::unique_ptr<cairo_t, ContextDone> cr(cairo_create(surface.get()));
        // A new RGB24 image is black, so the white page has to be painted.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        drawModelSpace(cr.get(), db, view, units, options.progress);
        // Checked while the context is alive, since drawing errors are kept in it.
        check(cairo_status(cr.get()), sink, path);
    }
    if (options.format == PictureFormat::Png)
        check(cairo_surface_write_to_png_stream(surface.get(), &Sink::write, &sink), sink, path);
    // SVG and PDF surfaces write what is left of their output here, so the last check and the
    // commit must follow.
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()), sink, path);
    sink.file.commit();
}

}  // namespace zk::render
