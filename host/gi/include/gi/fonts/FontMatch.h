// fontconfig queries: the best installed face for a request, installed files by name.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "gi/fonts/FontSubstitutes.h"

struct _FcConfig;

namespace zk::gi {

struct FaceLocation {
    std::string path;
    int index = 0;  // face index inside a collection (.ttc)
};

class FontMatcher {
public:
    FontMatcher();
    ~FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;

    // The best scalable face for the request; when `mustCover` is not 0 the
    // face's character set is asked to hold that character.
    std::optional<FaceLocation> match(const FaceRequest& request, char32_t mustCover = 0);

    // An installed font file whose name equals `baseName` ignoring ASCII case.
    std::optional<FaceLocation> installedFile(std::string_view baseName);

private:
    _FcConfig* config_;
    std::optional<std::unordered_map<std::string, FaceLocation>> files_;  // listed on first use
};

}  // namespace zk::gi
