/*
 * Finds font files through fontconfig, either as the best match for a request or by the base name
 * of an installed file. Both ways use the configuration loaded in the constructor and return
 * nothing if that load failed. The list of installed files is built on first use and then kept, so
 * concurrent callers need a lock of their own; FontLibrary holds catalog_ exclusively.
 */
#include "gi/fonts/FontMatch.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "gi/fonts/FontFiles.h"

namespace zk::gi {

namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

const FcChar8* fc(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

}  // namespace

FontMatcher::FontMatcher() : config_(FcInitLoadConfigAndFonts()) {}

FontMatcher::~FontMatcher() {
    if (config_) FcConfigDestroy(config_);
}

std::optional<FaceLocation> FontMatcher::match(const FaceRequest& request, char32_t mustCover) {
    if (!config_) return std::nullopt;
    Pattern pattern(FcPatternCreate());
    // Fontconfig prefers families in the order they are added.
    for (const std::string& family : request.families) FcPatternAddString(pattern.get(), FC_FAMILY, fc(family));
    if (!request.lang.empty()) FcPatternAddString(pattern.get(), FC_LANG, fc(request.lang));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Zero means no particular character is wanted. The pattern keeps its own reference to the
    // set, so ours is released at once.
    if (mustCover) {
        FcCharSet* cover = FcCharSetCreate();
        FcCharSetAddChar(cover, mustCover);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, cover);
        FcCharSetDestroy(cover);
    }
    // FcFontMatch expects both substitutions to have been applied, the configuration's rules
    // before the defaults.
    if (!FcConfigSubstitute(config_, pattern.get(), FcMatchPattern)) return std::nullopt;
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config_, pattern.get(), &result));
    if (!found || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // Stays 0, the first face, if the pattern has no index.
    int index = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    return FaceLocation{reinterpret_cast<const char*>(file), index};
}

std::optional<FaceLocation> FontMatcher::installedFile(std::string_view baseName) {
    if (!config_) return std::nullopt;
    if (!files_) {
        files_.emplace();
        Pattern all(FcPatternCreate());
        FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* set = FcFontList(config_, all.get(), wanted);
        FcObjectSetDestroy(wanted);
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            const std::string path = reinterpret_cast<const char*>(file);
            FaceLocation& slot = (*files_)[asciiLower(fontFileBaseName(path))];
            // The first path listed under a base name wins, and of its faces the lowest index. If
            // indices 2 and 0 of one collection are listed, 0 is kept; a file of the same name in
            // another folder is ignored.
            if (slot.path.empty() || (slot.path == path && index < slot.index)) slot = {path, index};
        }
        if (set) FcFontSetDestroy(set);
    }
    auto it = files_->find(asciiLower(baseName));
    if (it == files_->end()) return std::nullopt;
    return it->second;
}

}  // namespace zk::gi
