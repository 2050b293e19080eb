/*
 * Paints paths and laid-out text on a cairo context. The constructor saves the context's state and
 * the destructor restores it, so the fill rule, font options, colour and line settings last only
 * as long as the painter, and nested painters must end in reverse order. arc adds to cairo's
 * current path, which stroke and fill paint and use up, while showText paints at once.
 */
#include "render/CairoPainter.h"
#include <cmath>
#include <vector>
#include "render/CairoFonts.h"

namespace zk::render {

CairoPainter::CairoPainter(cairo_t* cr) : m_cr(cr) {
    cairo_save(m_cr);
    // cairo_save does not cover the path, so one left by the caller would join the first stroke or
    // fill.
    cairo_new_path(m_cr);
    cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
    // Glyphs exactly where the layout puts them, in the shapes it measured.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(m_cr, options);
    cairo_font_options_destroy(options);
}

CairoPainter::~CairoPainter() { cairo_restore(m_cr); }

void CairoPainter::setSource(Adesk::UInt32 rgb, double alpha) {
    cairo_set_source_rgba(m_cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

void CairoPainter::stroke(Adesk::UInt32 rgb, double width, bool plainEnds) {
    setSource(rgb, 1.0);
    cairo_set_line_width(m_cr, width);
    cairo_set_line_cap(m_cr, plainEnds ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, plainEnds ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(m_cr);
}

void CairoPainter::fill(Adesk::UInt32 rgb, double alpha) {
    setSource(rgb, alpha);
    cairo_fill(m_cr);
}

void CairoPainter::arc(const Affine& m, double sweep) {
    cairo_new_sub_path(m_cr);
    cairo_save(m_cr);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    cairo_transform(m_cr, &cm);
    // cairo_arc raises an end angle below the start by full turns: a sweep of -90 degrees would
    // come out as 270, hence the negative form.
    if (sweep > 0) cairo_arc(m_cr, 0, 0, 1, 0, sweep);
    else cairo_arc_negative(m_cr, 0, 0, 1, 0, sweep);
    // The path keeps its transformed points, so restoring now leaves the ellipse in place and a
    // later stroke's pen undistorted.
    cairo_restore(m_cr);
}

void CairoPainter::showText(const zk::gi::TextLayout& layout, const Affine& m, Adesk::UInt32 rgb) {
    setSource(rgb, 1.0);
    // The glyphs are shown in the text's own space turned Y down, as cairo's fonts want.
    cairo_save(m_cr);
    cairo_matrix_t tm;
    cairo_matrix_init(&tm, m.xx, m.yx, -m.xy, -m.yy, m.x0, m.y0);
    cairo_transform(m_cr, &tm);
    const double wf = layout.widthFactor, shear = std::tan(layout.obliqueAngle);
    std::vector<cairo_glyph_t> glyphs;
    for (const zk::gi::GlyphRun& run : layout.runs) {
        cairo_font_face_t* face = CairoFonts::instance().faceFor(run.face);
        if (face == nullptr || run.glyphs.empty()) continue;
        const double em = run.emSize();
        cairo_matrix_t fm;
        // Y points down here, so the shear is negative to lean tops right: with em 10, width
        // factor 1 and 45 degrees, (0, -1) goes to (10, -10).
        cairo_matrix_init(&fm, em * wf, 0, -em * shear, em, 0, 0);
        cairo_set_font_face(m_cr, face);
        cairo_set_font_matrix(m_cr, &fm);
        glyphs.resize(run.glyphs.size());
        for (size_t i = 0; i < run.glyphs.size(); ++i) glyphs[i] = {run.glyphs[i], run.x[i], 0.0};
        cairo_show_glyphs(m_cr, glyphs.data(), static_cast<int>(glyphs.size()));
    }
    cairo_restore(m_cr);
}

}  // namespace zk::render
