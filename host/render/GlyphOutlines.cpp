/*
 * Turns font glyphs into paths in font units, caches them by face and glyph, and replays them
 * through an affine map onto a painter. append asks outline for the path; on a miss, outline loads
 * the glyph and FreeType calls Decomposer back to fill the new entry. Operations and coordinates
 * lie in two lists read in step: Move and Line take two numbers, Cubic six and Close none.
 */
#include "render/GlyphOutlines.h"
#include FT_OUTLINE_H
#include "gi/fonts/FontFace.h"

namespace zk::render {

namespace {

using Op = GlyphOutlines::Op;

// Collects FreeType's contours as moves, lines and cubic curves (quadratic ones raised).
struct Decomposer {
    GlyphOutlines::Outline& out;
    double cx = 0, cy = 0;

    void add(Op op, std::initializer_list<double> xy) {
        out.ops.push_back(op);
        out.xy.insert(out.xy.end(), xy);
    }
    // Remembers the current point, which conic needs because FreeType passes only the control and
    // end points.
    void to(const FT_Vector* p) { cx = p->x, cy = p->y; }
    static Decomposer& of(void* user) { return *static_cast<Decomposer*>(user); }

    static int move(const FT_Vector* to, void* user) {
        Decomposer& d = of(user);
        // FreeType does not announce a contour's end, so each move closes the contour before it;
        // outline closes the last one.
        if (!d.out.ops.empty()) d.out.ops.push_back(Op::Close);
        d.add(Op::Move, {double(to->x), double(to->y)});
        d.to(to);
        return 0;
    }
    static int line(const FT_Vector* to, void* user) {
        Decomposer& d = of(user);
        d.add(Op::Line, {double(to->x), double(to->y)});
        d.to(to);
        return 0;
    }
    static int conic(const FT_Vector* c, const FT_Vector* to, void* user) {
        Decomposer& d = of(user);
        // Each cubic control lies two thirds of the way from an end to the quadratic's control:
        // from (0, 0) by (30, 60) to (60, 0), they are (20, 40) and (40, 40).
        const double k = 2.0 / 3.0;
        d.add(Op::Cubic, {d.cx + k * (c->x - d.cx), d.cy + k * (c->y - d.cy), to->x + k * (c->x - to->x),
                          to->y + k * (c->y - to->y), double(to->x), double(to->y)});
        d.to(to);
        return 0;
    }
    static int cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        Decomposer& d = of(user);
        d.add(Op::Cubic, {double(c1->x), double(c1->y), double(c2->x), double(c2->y), double(to->x), double(to->y)});
        d.to(to);
        return 0;
    }
};

}  // namespace

GlyphOutlines& GlyphOutlines::instance() {
    static GlyphOutlines outlines;
    return outlines;
}

const GlyphOutlines::Outline& GlyphOutlines::outline(FT_Face face, FT_UInt glyph) {
    {
        std::shared_lock look(m_mutex);
        if (auto it = m_outlines.find(Key{face, glyph}); it != m_outlines.end()) return it->second;
    }
    std::unique_lock hold(m_mutex);
    // Another thread may have added the glyph between the two locks, so the entry is looked up
    // again. References outlive the lock, so entries must stay put and unchanged once filled.
    auto [it, fresh] = m_outlines.try_emplace(Key{face, glyph});
    if (!fresh) return it->second;
    // Unscaled and unhinted, as the font library loads glyphs to measure them.
    const auto faceHeld = zk::gi::FontFace::lock(face);
    // A glyph that fails to load or has no outline keeps its empty entry: it is not tried again,
    // and append draws nothing for it.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return it->second;
    Decomposer d{it->second};
    const FT_Outline_Funcs funcs{&Decomposer::move, &Decomposer::line, &Decomposer::conic, &Decomposer::cubic, 0, 0};
    // Reads the face's single glyph slot, which the next load overwrites, so the face stays locked
    // until this is done.
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &d);
    if (!it->second.ops.empty()) it->second.ops.push_back(Op::Close);
    return it->second;
}

void GlyphOutlines::append(PagePainter& painter, FT_Face face, FT_UInt glyph, const Affine& m) {
    const Outline& o = outline(face, glyph);
    const double* p = o.xy.data();
    // The index counts points from p, which moves on after each operation.
    auto x = [&](int i) { return m.xx * p[2 * i] + m.xy * p[2 * i + 1] + m.x0; };
    auto y = [&](int i) { return m.yx * p[2 * i] + m.yy * p[2 * i + 1] + m.y0; };
    for (Op op : o.ops) {
        switch (op) {
            case Op::Move:
                painter.moveTo(x(0), y(0));
                p += 2;
                break;
            case Op::Line:
                painter.lineTo(x(0), y(0));
                p += 2;
                break;
            case Op::Cubic:
                painter.curveTo(x(0), y(0), x(1), y(1), x(2), y(2));
                p += 6;
                break;
            case Op::Close: painter.closePath(); break;
        }
    }
}

}  // namespace zk::render
