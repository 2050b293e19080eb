// cairo font faces for the FreeType faces the font library lays texts out with. Each is made
// from a face of its own, opened from the same file and face index: cairo sets sizes and
// transforms on the faces it draws with, which must not reach the faces the library measures.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo.h>
#include <unordered_map>

namespace zk::render {

class CairoFonts {
public:
    // Used on the UI thread only; faces live until exit, like the font library's.
    static CairoFonts& instance();
    CairoFonts(const CairoFonts&) = delete;
    CairoFonts& operator=(const CairoFonts&) = delete;

    // The cairo face for a face of zk::gi::FontLibrary; nullptr when it cannot be opened.
    cairo_font_face_t* faceFor(FT_Face layoutFace);

private:
    CairoFonts();
    FT_Library m_library = nullptr;
    std::unordered_map<FT_Face, cairo_font_face_t*> m_faces;  // failures kept as null
};

}  // namespace zk::render
