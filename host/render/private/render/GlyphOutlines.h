// Glyph outlines in font units for raster pages: the layout's glyphs filled as paths at their
// exact places (back ends would put glyph images on whole pixels), and decomposed once each
// instead of once for every size and turn of a text.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include <shared_mutex>
#include <unordered_map>
#include <vector>
#include "render/PagePainter.h"

namespace zk::render {

class GlyphOutlines {
public:
    // Safe to use from several threads; outlines are kept for the life of the process.
    static GlyphOutlines& instance();

    // Adds the glyph's outline, mapped from font units to the page, to the painter's path.
    void append(PagePainter& painter, FT_Face face, FT_UInt glyph, const Affine& toPage);

    enum class Op : unsigned char { Move, Line, Cubic, Close };
    struct Outline {
        std::vector<Op> ops;
        std::vector<double> xy;  // points in font units: one for Move and Line, three for Cubic
    };

private:
    const Outline& outline(FT_Face face, FT_UInt glyph);

    struct Key {
        FT_Face face;
        FT_UInt glyph;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<const void*>()(k.face) ^ (size_t(k.glyph) * 0x9E3779B97F4A7C15ull); }
    };
    std::shared_mutex m_mutex;  // m_outlines; an outline does not change once added
    std::unordered_map<Key, Outline, KeyHash> m_outlines;
};

}  // namespace zk::render
