/*
 * Lists the installed outline font families through fontconfig, one entry per family name. Each
 * font found is filtered by hasOutlines and named by familyName in the user's language, then
 * merged with earlier faces of the same name. The strings fontconfig returns belong to its
 * patterns, so they are copied before the font set is destroyed.
 */
#include "gi/fonts/FontFamilies.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include "base/Utf.h"

namespace zk::gi {

namespace {

// "zh_CN.UTF-8" as fontconfig writes languages: "zh-cn"; empty for "C" and "POSIX".
std::string userLanguage() {
    // In POSIX order of precedence, LC_ALL overrides the others; an empty variable counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == 0) continue;
        std::string lang(value);
        // Cuts off the encoding and modifier, so "de_DE@euro" becomes "de_DE" and finally "de-de".
        lang = lang.substr(0, lang.find_first_of(".@"));
        if (lang == "C" || lang == "POSIX") return {};
        std::replace(lang.begin(), lang.end(), '_', '-');
        // The unsigned char parameter matters, as tolower is undefined for negative char values.
        std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
        return lang;
    }
    return {};
}

// The family name of the pattern in the language, else its first one.
std::string familyName(FcPattern* pattern, const std::string& lang) {
    FcChar8* first = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &first) != FcResultMatch || first == nullptr) return {};
    if (!lang.empty()) {
        FcChar8* name = nullptr;
        FcChar8* nameLang = nullptr;
        // Names and their languages are parallel lists, so index i refers to the same entry in
        // both. The language must match exactly: "zh" does not match "zh-cn".
        for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            if (FcPatternGetString(pattern, FC_FAMILYLANG, i, &nameLang) == FcResultMatch &&
                lang == reinterpret_cast<const char*>(nameLang))
                return reinterpret_cast<const char*>(name);
        }
    }
    return reinterpret_cast<const char*>(first);
}

bool isTrueType(FcPattern* pattern) {
    FcChar8* format = nullptr;
    // A pattern without a format counts as not TrueType.
    return FcPatternGetString(pattern, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
           std::string_view(reinterpret_cast<const char*>(format)) == "TrueType";
}

bool hasOutlines(FcPattern* pattern) {
    FcBool outline = FcFalse;
    return FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

}  // namespace

bool screenFontFamilies(std::vector<FontFamily>& families) {
    families.clear();
    // Loads a separate configuration, which this function owns and must destroy.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return false;
    // An empty pattern matches every font.
    FcPattern* all = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FONTFORMAT, FC_OUTLINE, nullptr);
    FcFontSet* fonts = FcFontList(config, all, wanted);
    const std::string lang = userLanguage();
    // Maps a family name to its index in families, which keeps the order of first appearance.
    std::unordered_map<std::string, size_t> seen;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (!hasOutlines(font)) continue;
        const std::string name = familyName(font, lang);
        if (name.empty()) continue;
        // For a known name emplace changes nothing and returns the existing entry, whose index
        // finds the family to update.
        const auto [at, added] = seen.emplace(name, families.size());
        if (added)
            families.push_back({zk::utf8ToWide(name), isTrueType(font)});
        else if (isTrueType(font))
            families[at->second].trueType = true;  // a family with TrueType faces counts as TrueType
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(all);
    FcConfigDestroy(config);
    // False is returned only when the configuration cannot be loaded; finding no fonts still gives
    // true with an empty list.
    return true;
}

}  // namespace zk::gi
