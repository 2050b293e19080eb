// One loaded FreeType face with the unscaled metrics that text layout needs.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <unordered_map>

namespace zk::gi {

// An ink box in font units (or drawing units once scaled); empty when unset.
struct InkBox {
    bool empty = true;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    void add(double x0, double y0, double x1, double y1);
};

class FontFace {
public:
    // nullptr when FreeType cannot read the file or the face index.
    static std::unique_ptr<FontFace> open(FT_Library library, const std::string& path, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face ft() const { return face_; }
    const std::string& path() const { return path_; }

    // Height of the capital letters in font units: OS/2 sCapHeight, else the
    // top of "H", else the ascender.
    double capHeight() const { return capHeight_; }

    // 0 when the face has no glyph for the character.
    FT_UInt glyphFor(char32_t cp) const { return FT_Get_Char_Index(face_, cp); }

    struct GlyphMetrics {
        double advance = 0;  // font units, unhinted
        InkBox ink;          // outline bounding box, font units
    };
    const GlyphMetrics& metrics(FT_UInt glyph);

    // Exact ink box of the outline under x' = xScale * x + shear * y, y' = y.
    InkBox transformedInk(FT_UInt glyph, double xScale, double shear);

    // Kerning between two glyphs in font units ('kern' table), 0 without one.
    double kerning(FT_UInt left, FT_UInt right) const;

private:
    FontFace(FT_Face face, std::string path);

    FT_Face face_;
    std::string path_;
    double capHeight_ = 0;
    std::unordered_map<FT_UInt, GlyphMetrics> metrics_;
};

}  // namespace zk::gi
