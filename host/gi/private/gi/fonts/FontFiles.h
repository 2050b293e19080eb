// Font file names as text styles store them, and the host's Fonts folder.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zk::gi {

// $ZELKOVA_HOST_DIR/Fonts when that variable is set and not empty, else the
// Fonts folder of the installed share folder.
std::filesystem::path hostFontsDir();
// What hostFontsDir() follows: the value of ZELKOVA_HOST_DIR (empty when unset), cheap to
// compare with an earlier one.
std::string_view hostDirSetting();

// The file name alone: a style may store "C:\\Fonts\\simsun.ttc" or "../x.ttf",
// and only the name after the last '/' or '\\' is ever looked up.
std::string fontFileBaseName(std::string_view name);

// Lower-case extension without the dot ("ttf"); a name without one is an SHX
// font as the platform reads it, so this gives "shx" for it.
std::string fontFileExtension(std::string_view baseName);

// The base name without its extension.
std::string fontFileStem(std::string_view baseName);

// True for the files FreeType reads and a style may name directly.
bool isOutlineFontFile(std::string_view baseName);

// The regular file in `dir` whose name equals `baseName` ignoring ASCII case.
std::optional<std::filesystem::path> findFontFileIn(const std::filesystem::path& dir,
                                                    std::string_view baseName);

}  // namespace zk::gi
