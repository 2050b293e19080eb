// What a page unit is: how line weights (hundredths of a millimetre) become widths on the
// page, and whether the page is a raster (PNG) or vector (SVG, PDF) page.
#pragma once

namespace zk::render {

struct PageUnits {
    double perMm = 96 / 25.4;        // page units per millimetre of paper
    double minLineWidth = 1.0;       // the thinnest line, page units
    bool raster = true;

    // Pixels at 96 per inch; no line thinner than one pixel.
    static PageUnits pixels() { return {96 / 25.4, 1.0, true}; }
    // Points (72 per inch); no line thinner than 1/96 inch.
    static PageUnits points() { return {72 / 25.4, 0.75, false}; }
};

}  // namespace zk::render
