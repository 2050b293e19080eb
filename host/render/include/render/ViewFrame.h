// What a view paints, in drawing order: ranges of recorded strokes and fills, some from
// recordings kept across views (mapped onto the page through one scale and shift), some made
// for this view alone (dots, entities too large to keep). Painted on several threads, each
// painting the ranges that meet its band of the page.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "render/PageWorldDraw.h"

namespace zk::render {

struct ViewFrame {
    struct Span {
        const PageWorldDraw::Part* part;
        std::uint32_t first, last;  // the part's strokes and fills [first, last)
        bool kept;                  // mapped through scale, dx, dy; else in page units already
        float top, bottom;          // the rows of the page it may touch
    };
    std::vector<Span> spans;
    // Kept recordings onto the page: x' = scale x + dx, y' = scale y + dy.
    double scale = 1, dx = 0, dy = 0;
    // Kept recordings of a zoom level next to the view's (chords at that level's detail), standing
    // in until the view's own level is recorded.
    bool neighbouring = false;
    // What was drawn for this view alone, in parts drawn on several threads.
    std::vector<std::unique_ptr<PageWorldDraw::Part>> own;

    void clear() {
        spans.clear();
        own.clear();
        neighbouring = false;
    }
    PageWorldDraw::Part& newPart() { return *own.emplace_back(std::make_unique<PageWorldDraw::Part>()); }
};

}  // namespace zk::render
