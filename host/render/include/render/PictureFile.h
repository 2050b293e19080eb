// Pictures of a drawing's model space written to PNG, SVG or PDF files.
#pragma once
#include <optional>
#include <string>
#include "render/ModelSpacePicture.h"
#include "render/ViewTransform.h"

class AcDbDatabase;

namespace zk::render {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension (.png, .svg, .pdf in any case).
std::optional<PictureFormat> pictureFormatFor(const std::string& path);

struct PictureOptions {
    PictureFormat format = PictureFormat::Png;
    // Pixels for PNG (whole numbers up to 32767), points for SVG and PDF.
    double width = 1600, height = 1200;
    // The part of the drawing shown; by default its extents with a margin.
    std::optional<Window> window;
    DrawProgress progress;
};

// Writes the picture on a white page. The file is replaced only when the whole picture was
// written; failures throw std::runtime_error (std::system_error for the file system) with a
// message naming the file, std::invalid_argument for sizes or a window that cannot be drawn.
void writePicture(AcDbDatabase& db, const std::string& path, const PictureOptions& options);

}  // namespace zk::render
