/*
 * Locates font files by name in the host's Fonts directory and splits file names into base name,
 * stem and extension. The extension and directory lookups ignore ASCII case, so a name finds its
 * file whichever way either is written.
 */
#include "gi/fonts/FontFiles.h"

#include <cstdlib>
#include <system_error>

#include "gi/fonts/FontSubstitutes.h"

#ifndef ZK_SHARE_DIR
#define ZK_SHARE_DIR "/usr/local/share/zelkova"
#endif

namespace zk::gi {

// The view points into the environment's own storage, so it should not be kept across changes to
// the variable.
std::string_view hostDirSetting() {
    const char* host = std::getenv("ZELKOVA_HOST_DIR");
    return host ? host : "";
}

std::filesystem::path hostFontsDir() {
    const std::string_view host = hostDirSetting();
    std::filesystem::path root = host.empty() ? std::filesystem::path(ZK_SHARE_DIR) : std::filesystem::path(host);
    return root / "Fonts";
}

std::string fontFileBaseName(std::string_view name) {
    // Both separators count on every platform: "fonts\romans.shx" gives "romans.shx".
    size_t cut = name.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

std::string fontFileExtension(std::string_view baseName) {
    size_t dot = baseName.rfind('.');
    // "romans" and "romans." both yield "shx", the default type.
    if (dot == std::string_view::npos || dot + 1 == baseName.size()) return "shx";
    return asciiLower(baseName.substr(dot + 1));
}

std::string fontFileStem(std::string_view baseName) {
    // Only the last dot splits, so "a.b.ttf" gives "a.b".
    size_t dot = baseName.rfind('.');
    return std::string(dot == std::string_view::npos ? baseName : baseName.substr(0, dot));
}

bool isOutlineFontFile(std::string_view baseName) {
    std::string ext = fontFileExtension(baseName);
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

std::optional<std::filesystem::path> findFontFileIn(const std::filesystem::path& dir,
                                                    std::string_view baseName) {
    if (baseName.empty() || baseName == "." || baseName == "..") return std::nullopt;
    const std::string wanted = asciiLower(baseName);
    std::error_code ec;
    // A missing or unreadable directory sets ec, which ends the loop and yields no result instead
    // of an exception.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so one unreadable entry is skipped without ending the scan.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        if (asciiLower(it->path().filename().string()) == wanted) return it->path();
    }
    return std::nullopt;
}

}  // namespace zk::gi
