// Which faces of this system stand in for the fonts that Windows drawings name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "gi/fonts/StyleFont.h"

namespace zk::gi {

// A fontconfig query: families in order of preference, a language, a style.
struct FaceRequest {
    std::vector<std::string> families;  // UTF-8
    std::string lang;                   // "en", "zh-cn", "zh-tw", "ja", "ko"
    bool bold = false;
    bool italic = false;
};

// The face for the text of a style as a whole (Latin letters, digits, and
// everything else the chosen face has).
FaceRequest primaryRequest(const StyleFont& styleFont);

// The face that CJK characters come from when the primary face lacks them.
FaceRequest cjkRequest(const StyleFont& styleFont);

// CJK ideographs, kana, hangul, CJK punctuation and full-width forms.
bool isCjk(char32_t cp);

// Folds ASCII letters to lower case; other bytes are kept.
std::string asciiLower(std::string_view s);

}  // namespace zk::gi
