/*
 * Resolves a style font to loaded FreeType faces and lays text out with them, either as glyph runs
 * or for its extents alone. A style is resolved once per fonts folder to a primary face and two
 * fallback requests; layout then goes character by character, trying the primary face before the
 * style's fallback cache. Faces, resolved styles, fallback caches and the matcher are shared
 * between threads under catalog_, while each thread keeps its own last style and recent
 * measurements. Faces and resolved styles are dropped only in the destructor, so raw pointers to
 * them can be kept.
 */
#include "gi/fonts/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Utf.h"
#include "gi/fonts/FontFiles.h"

namespace zk::gi {

namespace {

// The tangent grows without bound towards 90 degrees; at 85 it is about 11.4, so the shear stays
// usable.
constexpr double kMaxOblique = 85.0 * std::numbers::pi / 180.0;

// The separator keeps neighbouring names apart: "ab" with "c" and "a" with "bc" give different
// keys. The folder is part of the key because the same style can resolve to another file once the
// host's folder changes.
std::wstring styleFontKey(const StyleFont& s, const std::filesystem::path& fontsDir) {
    std::wstring key;
    key.reserve(64);
    for (const std::wstring* part : {&s.fontFile, &s.bigFontFile, &s.typeface}) {
        key += *part;
        key += L'\x1f';
    }
    key += s.bold ? L'b' : L'-';
    key += s.italic ? L'i' : L'-';
    key += std::to_wstring(s.charset) + L'\x1f' + std::to_wstring(s.pitchAndFamily) + L'\x1f';
    key += utf8ToWide(fontsDir.string());
    return key;
}

// Surrogates and values above U+10FFFF become U+FFFD, so a bad unit still yields one glyph in the
// layout.
char32_t codePoint(wchar_t c) {
    auto cp = static_cast<char32_t>(c);
    return (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ? U'\uFFFD' : cp;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // With a null library openFace records a null face for each request, and layouts come out
    // without runs or extents.
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FontLibrary::~FontLibrary() {
    // Resolved entries point into faces_, so they go first.
    resolved_.clear();
    faces_.clear();  // before the library that owns them
    if (library_) FT_Done_FreeType(library_);
}

// A failed open is stored as null as well, so an unreadable file is tried once. The map may grow
// here, so the caller holds catalog_ exclusively.
FontFace* FontLibrary::openFace(const FaceLocation& where) {
    auto key = std::make_pair(where.path, where.index);
    auto it = faces_.find(key);
    if (it == faces_.end())
        it = faces_.emplace(key, library_ ? FontFace::open(library_, where.path, where.index) : nullptr).first;
    return it->second.get();
}

// Picks the member of a font collection whose family name equals the typeface, ignoring ASCII
// case. Member 0 is opened first because it tells how many there are, and it is also the answer
// when no name fits.
FontFace* FontLibrary::openFile(const std::string& path, const std::string& typeface) {
    FontFace* first = openFace({path, 0});
    if (!first || typeface.empty()) return first;
    const std::string wanted = asciiLower(typeface);
    for (int i = 0; i < first->ft()->num_faces; ++i) {
        FontFace* member = openFace({path, i});
        if (member && member->ft()->family_name && asciiLower(member->ft()->family_name) == wanted) return member;
    }
    return first;
}

FontLibrary::Recent& FontLibrary::recent() {
    thread_local Recent mine;
    return mine;
}

// When style and folder setting equal this thread's last ones, the answer comes back without a
// lock. Otherwise catalog_ is taken here, so the caller must not hold it.
FontLibrary::Resolved& FontLibrary::resolve(const StyleFont& styleFont, Recent& mine) {
    const std::string_view setting = hostDirSetting();
    if (mine.resolved != nullptr && styleFont == mine.style && setting == mine.hostDir) return *mine.resolved;
    Resolved* r = nullptr;
    {
        std::unique_lock hold(catalog_);
        r = &resolveAgain(styleFont, hostFontsDir());
    }
    mine.style = styleFont;
    mine.hostDir = setting;
    mine.resolved = r;
    return *r;
}

// Looks for the primary face in falling order of fidelity: the named file in the host's folder, an
// installed file of that name, the matcher's choice, then plain sans-serif. If all fail, the entry
// is kept with a null primary, which callers have to test.
FontLibrary::Resolved& FontLibrary::resolveAgain(const StyleFont& styleFont, const std::filesystem::path& fontsDir) {
    std::wstring key = styleFontKey(styleFont, fontsDir);
    if (auto it = resolved_.find(key); it != resolved_.end()) return *it->second;

    auto r = std::make_unique<Resolved>();
    r->request = primaryRequest(styleFont);
    r->cjk = cjkRequest(styleFont);
    r->bigFont = !styleFont.bigFontFile.empty();

    const std::string file = fontFileBaseName(wideToUtf8(styleFont.fontFile));
    const std::string typeface = wideToUtf8(styleFont.typeface);
    if (isOutlineFontFile(file)) {
        if (auto path = findFontFileIn(fontsDir, file)) r->primary = openFile(path->string(), typeface);
        if (!r->primary)
            if (auto installed = matcher_.installedFile(file)) r->primary = openFile(installed->path, typeface);
    }
    if (!r->primary)
        if (auto found = matcher_.match(r->request)) r->primary = openFace(*found);
    if (!r->primary)
        if (auto found = matcher_.match(FaceRequest{{"sans-serif"}, "en"})) r->primary = openFace(*found);
    return *resolved_.emplace(std::move(key), std::move(r)).first->second;
}

// Needs a non-null primary, which build checks first. Characters the primary face has never touch
// catalog_ here; others are searched for once per style and then read from r.fallback.
std::pair<FontFace*, FT_UInt> FontLibrary::glyphFor(Resolved& r, char32_t cp) {
    if (FT_UInt glyph = r.primary->glyphFor(cp)) return {r.primary, glyph};
    {
        // The shared lock must end with this block: taking the exclusive one while still holding
        // it would block the thread on itself.
        std::shared_lock look(catalog_);
        if (auto it = r.fallback.find(cp); it != r.fallback.end()) return it->second;
    }
    std::unique_lock hold(catalog_);
    if (auto it = r.fallback.find(cp); it != r.fallback.end()) return it->second;  // found meanwhile

    // Glyph 0 of the primary face is its missing-glyph shape. It stays the answer when no font has
    // the character, and caching it prevents another search.
    std::pair<FontFace*, FT_UInt> found{r.primary, 0};
    auto tryRequest = [&](const FaceRequest& request) {
        if (found.second) return;
        // The matcher returns the nearest font, which need not contain cp, so the opened face is
        // asked itself.
        if (auto where = matcher_.match(request, cp))
            if (FontFace* face = openFace(*where))
                if (FT_UInt glyph = face->glyphFor(cp)) found = {face, glyph};
    };
    if (r.bigFont || isCjk(cp)) tryRequest(r.cjk);
    tryRequest(r.request);
    r.fallback.emplace(cp, found);
    return found;
}

FT_Face FontLibrary::face(const StyleFont& styleFont) {
    FontFace* primary = resolve(styleFont).primary;
    return primary ? primary->ft() : nullptr;
}

std::string FontLibrary::resolvedFacePath(const StyleFont& styleFont) {
    FontFace* primary = resolve(styleFont).primary;
    return primary ? primary->path() : std::string();
}

TextLayout FontLibrary::layout(const StyleFont& styleFont, std::wstring_view text, double height, double widthFactor,
                               double obliqueAngle) {
    return build(resolve(styleFont), text, height, widthFactor, obliqueAngle, true);
}

// Font units become drawing units through height / capHeight: a cap height of 1400 and a height of
// 2.8 give 0.002, so an advance of 1000 at width factor 0.8 is 1.6. A bad width factor becomes 1
// and a non-finite angle 0.
TextLayout FontLibrary::build(Resolved& r, std::wstring_view text, double height, double widthFactor,
                              double obliqueAngle, bool withGlyphs) {
    TextLayout out;
    out.widthFactor = (std::isfinite(widthFactor) && widthFactor > 0) ? widthFactor : 1.0;
    out.obliqueAngle = std::isfinite(obliqueAngle) ? std::clamp(obliqueAngle, -kMaxOblique, kMaxOblique) : 0.0;
    if (!std::isfinite(height) || height <= 0 || !r.primary) return out;

    const double wf = out.widthFactor;
    const double shear = std::tan(out.obliqueAngle);
    TextExtents& ext = out.extents;
    auto noteFace = [&](FontFace* face, double scale) {
        // FreeType's descender is normally negative, hence the sign change below.
        ext.ascent = std::max(ext.ascent, face->ft()->ascender * scale);
        ext.descent = std::max(ext.descent, -face->ft()->descender * scale);
    };
    noteFace(r.primary, height / r.primary->capHeight());

    InkBox ink;
    double pen = 0;
    FontFace* runFace = nullptr;
    FT_UInt previous = 0;
    char32_t previousCp = 0;
    for (wchar_t c : text) {
        const char32_t cp = codePoint(c);
        auto [face, glyph] = glyphFor(r, cp);
        const double scale = height / face->capHeight();
        // The first character always lands here, as runFace is null, so runs.back() exists in the
        // other branch. Kerning is skipped across faces because glyph indices mean something only
        // within one face.
        if (face != runFace) {
            if (withGlyphs) out.runs.push_back(GlyphRun{face->ft(), scale, {}, {}, {}});
            runFace = face;
            noteFace(face, scale);
        } else {
            const double kern = face->kerningOf(previousCp, previous, cp, glyph) * scale * wf;
            // The kern also goes into the previous advance, so advances still add up to the next
            // x: 1.6 with a kern of -0.1 becomes 1.5.
            if (withGlyphs) out.runs.back().advances.back() += kern;
            pen += kern;
        }
        previous = glyph;
        previousCp = cp;
        const FontFace::GlyphMetrics& m = face->metrics(glyph);
        const double advance = m.advance * scale * wf;
        if (withGlyphs) {
            GlyphRun& run = out.runs.back();
            run.glyphs.push_back(glyph);
            run.x.push_back(pen);
            run.advances.push_back(advance);
        }
        // Upright text can scale the cached box. Slanted text needs the outline, since shearing
        // the box's corners could overstate the ink; that box already includes the width factor,
        // so only scale is applied.
        if (shear == 0) {
            if (!m.ink.empty)
                ink.add(pen + m.ink.minX * scale * wf, m.ink.minY * scale, pen + m.ink.maxX * scale * wf,
                        m.ink.maxY * scale);
        } else if (InkBox box = face->transformedInk(glyph, wf, shear); !box.empty) {
            ink.add(pen + box.minX * scale, box.minY * scale, pen + box.maxX * scale, box.maxY * scale);
        }
        pen += advance;
    }
    ext.width = pen;
    // Blank text keeps the default box but still has a width.
    if (!ink.empty) {
        ext.minX = ink.minX;
        ext.minY = ink.minY;
        ext.maxX = ink.maxX;
        ext.maxY = ink.maxY;
    }
    return out;
}

std::optional<FaceLocation> FontLibrary::fileOf(FT_Face face) const {
    std::shared_lock look(catalog_);
    // Failed opens are null entries, hence the test of f.
    for (const auto& [key, f] : faces_)
        if (f && f->ft() == face) return FaceLocation{key.first, key.second};
    return std::nullopt;
}

// Resolved styles live as long as the library, so a style's entry stays its own.
TextExtents FontLibrary::measure(const StyleFont& styleFont, std::wstring_view text, double height, double widthFactor,
                                 double obliqueAngle) {
    Recent& mine = recent();
    Resolved* r = &resolve(styleFont, mine);
    for (const Measured& m : mine.measured)
        if (m.resolved == r && m.height == height && m.widthFactor == widthFactor && m.obliqueAngle == obliqueAngle &&
            m.text == text)
            return m.extents;
    Measured& m = mine.measured[mine.next];
    // The slots are reused in a ring, so the oldest measurement is overwritten.
    mine.next = (mine.next + 1) % mine.measured.size();
    m.extents = build(*r, text, height, widthFactor, obliqueAngle, false).extents;
    m.resolved = r;
    m.text.assign(text);
    m.height = height;
    m.widthFactor = widthFactor;
    m.obliqueAngle = obliqueAngle;
    return m.extents;
}

}  // namespace zk::gi
