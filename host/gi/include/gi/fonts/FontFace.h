// One loaded FreeType face with the unscaled metrics that text layout needs, safe to share
// between threads: FreeType calls on the face are made under its lock, and the metrics it
// has found once are read without one.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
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
    FT_UInt glyphFor(char32_t cp) const;

    struct GlyphMetrics {
        double advance = 0;  // font units, unhinted
        InkBox ink;          // outline bounding box, font units
    };
    const GlyphMetrics& metrics(FT_UInt glyph);

    // Exact ink box of the outline under x' = xScale * x + shear * y, y' = y.
    InkBox transformedInk(FT_UInt glyph, double xScale, double shear);

    // Kerning between two glyphs in font units ('kern' table), 0 without one.
    double kerning(FT_UInt left, FT_UInt right) const;

    // The lock to hold while calling FreeType on a face this class opened (loading a glyph
    // changes the face's glyph slot); an empty lock for any other face.
    static std::unique_lock<std::mutex> lock(FT_Face face);
    // The same between two characters this face has glyphs for.
    double kerningOf(char32_t left, FT_UInt leftGlyph, char32_t right, FT_UInt rightGlyph) const;

private:
    FontFace(FT_Face face, std::string path);

    FT_Face face_;
    std::string path_;
    double capHeight_ = 0;
    mutable std::mutex mutex_;  // FreeType calls on face_, and metrics_
    std::unordered_map<FT_UInt, GlyphMetrics> metrics_;
    // Most texts are ASCII: their glyphs and kerning pairs looked up once (kUnknownGlyph, NaN:
    // not yet).
    static constexpr char32_t kAscii = 128;
    static constexpr std::uint32_t kUnknownGlyph = 0xFFFFFFFFu;
    mutable std::array<std::atomic<std::uint32_t>, kAscii> asciiGlyphs_;
    mutable std::unique_ptr<std::atomic<float>[]> asciiKerning_;  // only for faces with kerning
    // Metrics of the first glyphs (where fonts keep their ASCII ones), found without a lookup.
    std::array<std::atomic<const GlyphMetrics*>, 256> firstMetrics_{};
};

}  // namespace zk::gi
