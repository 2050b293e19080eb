// Real text metrics for text styles: substitute faces found with fontconfig,
// measured with FreeType.
//
// Font substitution
// -----------------
// Drawings name Windows fonts that this system does not have. The face used
// for a style (its primary face) is found in this order:
//  1. A font file with extension .ttf, .ttc or .otf is looked for by name,
//     ignoring case, in the host's Fonts folder ($ZELKOVA_HOST_DIR/Fonts, else
//     the Fonts folder of the installed share folder), then among the fonts
//     installed on the system; a file found is used as it is (in a collection,
//     the member whose family is the style's typeface, else the first). Only
//     the file name counts: any folder part ("C:\Fonts\", "../") is dropped.
//  2. Otherwise fontconfig is asked for the typeface (or the font file's name
//     without extension) followed by its substitutes: the known Windows names
//     map to fontconfig families by look:
//       宋体/SimSun/新宋体, 仿宋(_GB2312)/FangSong, 楷体(_GB2312)/KaiTi, 隶书,
//       细明体 and their files (simsun.ttc, simfang.ttf, simkai.ttf, ...)
//         -> Noto Serif CJK SC, WenQuanYi Zen Hei, serif (lang zh-cn);
//       黑体/SimHei, 微软雅黑/Microsoft YaHei, 幼圆, 等线 and their files
//         -> Noto Sans CJK SC, WenQuanYi Zen Hei, sans-serif (lang zh-cn);
//       Arial, Tahoma, Verdana, Calibri, Segoe UI, ... -> sans-serif;
//       Times New Roman, Georgia, Cambria, ... -> serif;
//       Courier New, Consolas, Lucida Console -> monospace.
//     File names of bold or italic cuts (arialbd.ttf, timesi.ttf) ask for that
//     style. An unknown typeface is followed by the generic family of its
//     pitch and family (FF_ROMAN -> serif, FF_MODERN or fixed pitch ->
//     monospace, else sans-serif); a CJK character set (GB2312 134, BIG5 136,
//     SHIFTJIS 128, HANGUL 129) makes it a CJK request in that language
//     (SC, TC, JP or KR faces). fontconfig's own aliases and fallback do the
//     rest, so some face is always found. Bold and italic go into the request.
//  3. SHX fonts (a .shx file or a name without extension: FreeType cannot
//     read them) and styles without any font use a sans face for Latin text.
// Characters that the primary face lacks fall back one by one:
//  - CJK characters (ideographs, kana, hangul, CJK punctuation, full-width
//    forms), and every missing character of a style with a big font
//    (gbcbig.shx, hztxt.shx, ...), come from a CJK face of the style's look
//    (Noto Sans/Serif/Sans Mono CJK, then WenQuanYi Zen Hei), lang zh-cn
//    unless the character set names another CJK language;
//  - any other character comes from the face fontconfig finds for the
//    primary request with a character set holding that character;
//  - a character no face has is measured as the primary face's missing glyph.
// So a Chinese text in an Arial style is measured with real CJK glyphs.
//
// Scaling
// -------
// The text height is the height of the capital letters, as the platform uses
// it: every face is scaled so that its cap height (OS/2 sCapHeight, else the
// top of "H", else its ascender) equals the height. A CJK face follows the
// same rule with its own cap height, so its Latin capitals line up with the
// primary face's; its ideographs then come out about 1.36 times the height
// for Noto Sans CJK (em 1000, cap height 733).
//
// Metrics
// -------
// width = the sum of the glyph advances (unhinted, plus 'kern' table kerning
// between neighbours of one face) times the width factor. The ink box is the
// union of the exact outline boxes of the glyphs, with the width factor
// applied to x and the oblique angle shearing x by y * tan(angle), so the
// oblique angle moves minX and maxX only. ascent and descent are the greatest
// ascender and descender of the faces used (the primary face for empty text).
// Empty text has width 0 and an empty (all zero) ink box, as has a text of
// blanks. A height that is not a positive number gives all zeros; a width
// factor that is not a positive number counts as 1; the oblique angle
// (radians) is limited to the platform's +-85 degrees.
//
// Caching
// -------
// Safe to use from several threads at once. Resolved style fonts (keyed by the style
// font and the Fonts folder in force), per-character fallbacks, faces and glyph metrics
// are shared and cached for the life of the process; FT_Face handles that this class
// gives out stay valid until exit, and whoever calls FreeType on one holds
// FontFace::lock(face) meanwhile. Each thread keeps its own last style and recent texts.
#pragma once
#include <array>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gi/fonts/FontFace.h"
#include "gi/fonts/FontMatch.h"
#include "gi/fonts/StyleFont.h"

namespace zk::gi {

// Consecutive glyphs of one face, ready for cairo_show_glyphs: a glyph's
// outline in font units maps to drawing units (baseline-left origin, y up) by
// x' = x[i] + scale * (widthFactor * gx + tan(oblique) * gy), y' = scale * gy.
struct GlyphRun {
    FT_Face face = nullptr;
    double scale = 0;                // drawing units per font unit
    std::vector<FT_UInt> glyphs;
    std::vector<double> x;           // pen position of each glyph
    std::vector<double> advances;    // advance of each glyph, kerning and width factor included
    double emSize() const { return face ? face->units_per_EM * scale : 0; }
};

struct TextLayout {
    std::vector<GlyphRun> runs;
    double widthFactor = 1.0;  // as applied (after the checks above)
    double obliqueAngle = 0;   // radians, as applied
    TextExtents extents;
};

class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The file of the primary face; empty only when the system has no font at all.
    std::string resolvedFacePath(const StyleFont& styleFont);

    // The primary face; nullptr only when the system has no font at all.
    FT_Face face(const StyleFont& styleFont);

    // The file and face index of a face this library gave out, for back ends that open a
    // copy of their own (a renderer that sets sizes and transforms on its faces would change
    // what this library measures); nothing for any other face.
    std::optional<FaceLocation> fileOf(FT_Face face) const;

    TextLayout layout(const StyleFont& styleFont, std::wstring_view text, double height,
                      double widthFactor = 1.0, double obliqueAngle = 0.0);

    TextExtents measure(const StyleFont& styleFont, std::wstring_view text, double height,
                        double widthFactor = 1.0, double obliqueAngle = 0.0);

private:
    FontLibrary();

    struct Resolved {
        FontFace* primary = nullptr;
        FaceRequest request;     // of the primary face
        FaceRequest cjk;         // for CJK characters
        bool bigFont = false;
        std::unordered_map<char32_t, std::pair<FontFace*, FT_UInt>> fallback;
    };

    // The layout; its glyph runs only when withGlyphs (measuring needs the extents alone).
    TextLayout build(Resolved& r, std::wstring_view text, double height, double widthFactor, double obliqueAngle,
                     bool withGlyphs);
    struct Recent;
    Resolved& resolve(const StyleFont& styleFont, Recent& mine);
    Resolved& resolve(const StyleFont& styleFont) { return resolve(styleFont, recent()); }
    // The next three with catalog_ held exclusively.
    Resolved& resolveAgain(const StyleFont& styleFont, const std::filesystem::path& fontsDir);
    FontFace* openFile(const std::string& path, const std::string& typeface);
    FontFace* openFace(const FaceLocation& where);
    std::pair<FontFace*, FT_UInt> glyphFor(Resolved& r, char32_t cp);

    // Guards what follows (shared to look up, exclusive to add); the faces guard themselves.
    mutable std::shared_mutex catalog_;
    FT_Library library_ = nullptr;
    FontMatcher matcher_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;  // failures kept as null
    std::unordered_map<std::wstring, std::unique_ptr<Resolved>> resolved_;

    // What each thread looked up last, without locking.
    struct Measured {
        const Resolved* resolved = nullptr;
        std::wstring text;
        double height = 0, widthFactor = 0, obliqueAngle = 0;
        TextExtents extents;
    };
    struct Recent {
        // The last style resolved, with the host folder setting it was resolved under: texts
        // come in runs of one style, and building the key costs more than the measuring.
        StyleFont style;
        std::string hostDir;
        Resolved* resolved = nullptr;
        // The texts measured last: a text is often measured again soon (its width, then its box).
        std::array<Measured, 8> measured;
        std::size_t next = 0;
    };
    // This thread's (a thread-local look-up is not free: fetched once a call).
    static Recent& recent();
};

}  // namespace zk::gi
