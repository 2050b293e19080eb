#include "render/CairoFonts.h"
#include <cairo-ft.h>
#include "gi/fonts/FontLibrary.h"

namespace zk::render {

namespace {
const cairo_user_data_key_t kFaceKey{};

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }
}  // namespace

CairoFonts& CairoFonts::instance() {
    // Never destroyed: cairo's own caches may hold the faces until the process ends.
    static CairoFonts* fonts = new CairoFonts;
    return *fonts;
}

CairoFonts::CairoFonts() {
    if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
}

cairo_font_face_t* CairoFonts::faceFor(FT_Face layoutFace) {
    if (auto it = m_faces.find(layoutFace); it != m_faces.end()) return it->second;
    cairo_font_face_t* out = nullptr;
    const auto where = zk::gi::FontLibrary::instance().fileOf(layoutFace);
    FT_Face own = nullptr;
    if (m_library && where && FT_New_Face(m_library, where->path.c_str(), where->index, &own) == 0) {
        // Outlines as they are: no hinting and no embedded bitmaps, so that the drawn glyphs
        // have the shapes and advances the layout measured.
        out = cairo_ft_font_face_create_for_ft_face(own, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        if (cairo_font_face_set_user_data(out, &kFaceKey, own, doneFace) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(out);
            FT_Done_Face(own);
            out = nullptr;
        }
    }
    m_faces.emplace(layoutFace, out);
    return out;
}

}  // namespace zk::render
