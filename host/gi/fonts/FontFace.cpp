/*
 * Reads glyph indices, advances, ink boxes and kerning from a FreeType face in font units, and
 * remembers most of them. FreeType loads every glyph into one slot per face, so work on the face
 * runs under the object's mutex. Fixed-size atomic tables in front answer repeated lookups without
 * that mutex. The mutex is not recursive, so a thread that holds it through lock must not call the
 * measuring methods.
 */
#include "gi/fonts/FontFace.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_BBOX_H

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk::gi {

namespace {

// Without scaling, FreeType reports font units, so cached values serve every text size.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// Overwrites the face's glyph slot, so the outline must be used before the next load on the same
// face.
bool loadOutline(FT_Face face, FT_UInt glyph) {
    return FT_Load_Glyph(face, glyph, kLoadFlags) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

InkBox outlineBox(FT_Outline& outline) {
    InkBox box;
    // Glyphs without points, such as a space, keep an empty box.
    if (outline.n_points <= 0) return box;
    FT_BBox b;
    if (FT_Outline_Get_BBox(&outline, &b) != 0) return box;
    box.add(b.xMin, b.yMin, b.xMax, b.yMax);
    return box;
}

// Each branch returns a positive number, so the result can serve as a divisor.
double findCapHeight(FT_Face face) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // sCapHeight exists only from version 2 of the OS/2 table.
    if (os2 && os2->version >= 2 && os2->sCapHeight > 0) return os2->sCapHeight;
    if (FT_UInt h = FT_Get_Char_Index(face, 'H'); h && loadOutline(face, h)) {
        InkBox box = outlineBox(face->glyph->outline);
        if (!box.empty && box.maxY > 0) return box.maxY;
    }
    if (face->ascender > 0) return face->ascender;
    return face->units_per_EM > 0 ? face->units_per_EM : 1000;
}

}  // namespace

void InkBox::add(double x0, double y0, double x1, double y1) {
    // The first box is copied, not merged, because the initial zeros would pull in the origin: a
    // box starting at x = 100 would otherwise get minX = 0.
    if (empty) {
        minX = x0, minY = y0, maxX = x1, maxY = y1;
        empty = false;
        return;
    }
    minX = std::min(minX, x0);
    minY = std::min(minY, y0);
    maxX = std::max(maxX, x1);
    maxY = std::max(maxY, y1);
}

std::unique_ptr<FontFace> FontFace::open(FT_Library library, const std::string& path, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        // No FontFace owns the face yet, so it has to be released by hand here.
        FT_Done_Face(face);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. From here on the destructor
    // releases the face.
    std::unique_ptr<FontFace> out(new FontFace(face, path));
    out->capHeight_ = findCapHeight(face);
    return out;
}

FontFace::FontFace(FT_Face face, std::string path) : face_(face), path_(std::move(path)) {
    // Lets lock find the FontFace, and so its mutex, from a bare FT_Face. There is no finalizer
    // because the face does not own this object.
    face_->generic.data = this;
    face_->generic.finalizer = nullptr;
    for (auto& g : asciiGlyphs_) g.store(kUnknownGlyph, std::memory_order_relaxed);
    for (auto& m : firstMetrics_) m.store(nullptr, std::memory_order_relaxed);
    if (FT_HAS_KERNING(face_)) {
        asciiKerning_ = std::make_unique<std::atomic<float>[]>(kAscii * kAscii);
        // NaN marks a pair not looked up yet, as 0 is a valid kerning value.
        for (std::size_t i = 0; i < kAscii * kAscii; ++i)
            asciiKerning_[i].store(std::numeric_limits<float>::quiet_NaN(), std::memory_order_relaxed);
    }
}

// The caller must keep the returned lock for as long as it uses the face. A null face, or one
// without a back pointer, gives a lock that holds nothing.
std::unique_lock<std::mutex> FontFace::lock(FT_Face face) {
    auto* own = face ? static_cast<FontFace*>(face->generic.data) : nullptr;
    return own ? std::unique_lock<std::mutex>(own->mutex_) : std::unique_lock<std::mutex>();
}

FontFace::~FontFace() { FT_Done_Face(face_); }

const FontFace::GlyphMetrics& FontFace::metrics(FT_UInt glyph) {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the finished metrics.
    if (glyph < firstMetrics_.size())
        if (const GlyphMetrics* known = firstMetrics_[glyph].load(std::memory_order_acquire)) return *known;
    std::lock_guard hold(mutex_);
    auto it = metrics_.find(glyph);
    if (it != metrics_.end()) return it->second;
    GlyphMetrics m;
    // A glyph that fails to load is cached with zero advance and empty ink, so it is not tried
    // again.
    if (FT_Load_Glyph(face_, glyph, kLoadFlags) == 0) {
        m.advance = face_->glyph->metrics.horiAdvance;
        if (face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE) m.ink = outlineBox(face_->glyph->outline);
    }
    // References to unordered_map elements survive rehashing, so the published pointer stays valid
    // as the map grows.
    const GlyphMetrics& kept = metrics_.emplace(glyph, m).first->second;
    if (glyph < firstMetrics_.size()) firstMetrics_[glyph].store(&kept, std::memory_order_release);
    return kept;
}

InkBox FontFace::transformedInk(FT_UInt glyph, double xScale, double shear) {
    std::lock_guard hold(mutex_);
    if (!loadOutline(face_, glyph)) return {};
    FT_Matrix m;
    // FreeType matrices are 16.16 fixed point: an xScale of 0.8 becomes 52429, and 0x10000 is 1.0.
    m.xx = static_cast<FT_Fixed>(std::lround(xScale * 65536.0));
    m.xy = static_cast<FT_Fixed>(std::lround(shear * 65536.0));
    m.yx = 0;
    m.yy = 0x10000;
    // Alters the outline in the slot itself, which does no lasting harm because the next load
    // replaces it.
    FT_Outline_Transform(&face_->glyph->outline, &m);
    return outlineBox(face_->glyph->outline);
}

FT_UInt FontFace::glyphFor(char32_t cp) const {
    // Relaxed order is enough for a plain number; threads that miss together just store the same
    // index.
    if (cp < kAscii)
        if (std::uint32_t known = asciiGlyphs_[cp].load(std::memory_order_relaxed); known != kUnknownGlyph) return known;
    std::lock_guard hold(mutex_);
    const FT_UInt glyph = FT_Get_Char_Index(face_, cp);
    if (cp < kAscii) asciiGlyphs_[cp].store(glyph, std::memory_order_relaxed);
    return glyph;
}

double FontFace::kerningOf(char32_t left, FT_UInt leftGlyph, char32_t right, FT_UInt rightGlyph) const {
    // Must come first: the kerning table is allocated only for faces with kerning.
    if (!FT_HAS_KERNING(face_)) return 0;
    if (left >= kAscii || right >= kAscii) return kerning(leftGlyph, rightGlyph);
    // Row by left character, column by right, since the kerning of "AV" and "VA" can differ.
    std::atomic<float>& slot = asciiKerning_[left * kAscii + right];
    float k = slot.load(std::memory_order_relaxed);
    if (std::isnan(k)) {
        k = static_cast<float>(kerning(leftGlyph, rightGlyph));
        slot.store(k, std::memory_order_relaxed);
    }
    return k;
}

double FontFace::kerning(FT_UInt left, FT_UInt right) const {
    // Glyph 0 stands for a missing character and takes no kerning.
    if (!FT_HAS_KERNING(face_) || !left || !right) return 0;
    FT_Vector delta{0, 0};
    std::lock_guard hold(mutex_);
    if (FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0;
    return static_cast<double>(delta.x);
}

}  // namespace zk::gi
