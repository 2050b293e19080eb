/*
 * Translates a style font into font requests: families in order of preference, a language, weight
 * and slant. Both request builders share one classification, which goes by the typeface, or else
 * by the font file, and looks the name up in a fixed table. For names outside the table, the pitch
 * bits and character set help to decide the look and whether the face is CJK. The functions work
 * only on their arguments and constants, so they need no lock.
 */
#include "gi/fonts/FontSubstitutes.h"

#include <array>

#include "base/Utf.h"
#include "gi/fonts/FontFiles.h"

namespace zk::gi {

namespace {

// Decides the generic family that ends each request and which CJK families are offered.
enum class Look { Sans, Serif, Mono };

struct KnownFont {
    std::string_view name;  // typeface or file stem, ASCII letters in lower case
    Look look;
    bool cjk;
    // Set for names that carry a style themselves, such as arialbd; classify adds them to the
    // style's own flags.
    bool bold = false;
    bool italic = false;
};

// Windows typefaces and font file stems that drawings name. Everything else
// goes to fontconfig under its own name with a generic family behind it.
constexpr std::array kKnownFonts{
    // Song, FangSong, Kai, Li: serif-like CJK faces.
    KnownFont{"宋体", Look::Serif, true}, KnownFont{"simsun", Look::Serif, true},
    KnownFont{"新宋体", Look::Serif, true}, KnownFont{"nsimsun", Look::Serif, true},
    KnownFont{"simsunb", Look::Serif, true}, KnownFont{"华文宋体", Look::Serif, true},
    KnownFont{"stsong", Look::Serif, true}, KnownFont{"仿宋", Look::Serif, true},
    KnownFont{"fangsong", Look::Serif, true}, KnownFont{"仿宋_gb2312", Look::Serif, true},
    KnownFont{"fangsong_gb2312", Look::Serif, true}, KnownFont{"simfang", Look::Serif, true},
    KnownFont{"华文仿宋", Look::Serif, true}, KnownFont{"stfangsong", Look::Serif, true},
    KnownFont{"楷体", Look::Serif, true}, KnownFont{"kaiti", Look::Serif, true},
    KnownFont{"楷体_gb2312", Look::Serif, true}, KnownFont{"kaiti_gb2312", Look::Serif, true},
    KnownFont{"simkai", Look::Serif, true}, KnownFont{"华文楷体", Look::Serif, true},
    KnownFont{"stkaiti", Look::Serif, true}, KnownFont{"隶书", Look::Serif, true},
    KnownFont{"lisu", Look::Serif, true}, KnownFont{"simli", Look::Serif, true},
    KnownFont{"新細明體", Look::Serif, true}, KnownFont{"細明體", Look::Serif, true},
    KnownFont{"pmingliu", Look::Serif, true}, KnownFont{"mingliu", Look::Serif, true},
    // Hei and other sans CJK faces.
    KnownFont{"黑体", Look::Sans, true}, KnownFont{"simhei", Look::Sans, true},
    KnownFont{"微软雅黑", Look::Sans, true}, KnownFont{"microsoft yahei", Look::Sans, true},
    KnownFont{"msyh", Look::Sans, true}, KnownFont{"msyhbd", Look::Sans, true, true},
    KnownFont{"幼圆", Look::Sans, true}, KnownFont{"youyuan", Look::Sans, true},
    KnownFont{"simyou", Look::Sans, true}, KnownFont{"等线", Look::Sans, true},
    KnownFont{"dengxian", Look::Sans, true}, KnownFont{"华文细黑", Look::Sans, true},
    KnownFont{"stxihei", Look::Sans, true}, KnownFont{"华文黑体", Look::Sans, true},
    KnownFont{"stheiti", Look::Sans, true}, KnownFont{"微軟正黑體", Look::Sans, true},
    KnownFont{"microsoft jhenghei", Look::Sans, true},
    // Latin faces.
    KnownFont{"arial", Look::Sans, false}, KnownFont{"arialbd", Look::Sans, false, true},
    KnownFont{"ariali", Look::Sans, false, false, true},
    KnownFont{"arialbi", Look::Sans, false, true, true}, KnownFont{"arial narrow", Look::Sans, false},
    KnownFont{"arial unicode ms", Look::Sans, false}, KnownFont{"arialuni", Look::Sans, false},
    KnownFont{"helvetica", Look::Sans, false}, KnownFont{"tahoma", Look::Sans, false},
    KnownFont{"verdana", Look::Sans, false}, KnownFont{"calibri", Look::Sans, false},
    KnownFont{"segoe ui", Look::Sans, false}, KnownFont{"segoeui", Look::Sans, false},
    KnownFont{"microsoft sans serif", Look::Sans, false}, KnownFont{"micross", Look::Sans, false},
    KnownFont{"times new roman", Look::Serif, false}, KnownFont{"times", Look::Serif, false},
    KnownFont{"timesbd", Look::Serif, false, true}, KnownFont{"timesi", Look::Serif, false, false, true},
    KnownFont{"timesbi", Look::Serif, false, true, true}, KnownFont{"georgia", Look::Serif, false},
    KnownFont{"cambria", Look::Serif, false}, KnownFont{"book antiqua", Look::Serif, false},
    KnownFont{"garamond", Look::Serif, false}, KnownFont{"century", Look::Serif, false},
    KnownFont{"courier new", Look::Mono, false}, KnownFont{"cour", Look::Mono, false},
    KnownFont{"courbd", Look::Mono, false, true}, KnownFont{"consolas", Look::Mono, false},
    KnownFont{"consola", Look::Mono, false}, KnownFont{"lucida console", Look::Mono, false},
    KnownFont{"lucon", Look::Mono, false},
};

// Only an exact match counts, apart from ASCII case; Chinese names must agree byte for byte. The
// result points into the constant table and stays valid, and nullptr means an unknown name.
const KnownFont* findKnown(std::string_view name) {
    const std::string key = asciiLower(name);
    for (const KnownFont& f : kKnownFonts)
        if (f.name == key) return &f;
    return nullptr;
}

// Windows character sets of the CJK code pages.
std::string langForCharset(int charset) {
    // An empty result tells classify that the character set is not a CJK one.
    switch (charset) {
        case 134: return "zh-cn";  // GB2312_CHARSET
        case 136: return "zh-tw";  // CHINESEBIG5_CHARSET
        case 128: return "ja";     // SHIFTJIS_CHARSET
        case 129: return "ko";     // HANGUL_CHARSET
        default: return {};
    }
}

// The family bits of LOGFONT's lfPitchAndFamily, with FIXED_PITCH as monospace.
Look lookForPitchAndFamily(int pitchAndFamily) {
    // The family bits decide before the pitch bits: 0x31 gives 0x30 and so Mono, 0x11 is Serif
    // despite its fixed pitch, and 0x22 matches neither case, has pitch 2 and ends as Sans.
    switch (pitchAndFamily & 0xF0) {
        case 0x10: return Look::Serif;  // FF_ROMAN
        case 0x30: return Look::Mono;   // FF_MODERN
        default: break;
    }
    return (pitchAndFamily & 0x03) == 1 ? Look::Mono : Look::Sans;
}

const char* genericFamily(Look look) {
    switch (look) {
        case Look::Serif: return "serif";
        case Look::Mono: return "monospace";
        case Look::Sans: break;
    }
    return "sans-serif";
}

// The region matters because one ideograph's code point is drawn differently in China, Taiwan,
// Japan and Korea; any language not named here gets SC. The second family is the choice when the
// first is not installed. Serif with "ja" gives "Noto Serif CJK JP", then "WenQuanYi Zen Hei".
void appendCjkFamilies(std::vector<std::string>& families, Look look, const std::string& lang) {
    std::string region = "SC";
    if (lang == "zh-tw") region = "TC";
    else if (lang == "ja") region = "JP";
    else if (lang == "ko") region = "KR";
    switch (look) {
        case Look::Serif:
            families.push_back("Noto Serif CJK " + region);
            families.push_back("WenQuanYi Zen Hei");
            break;
        case Look::Mono:
            families.push_back("Noto Sans Mono CJK " + region);
            families.push_back("WenQuanYi Zen Hei Mono");
            break;
        case Look::Sans:
            families.push_back("Noto Sans CJK " + region);
            families.push_back("WenQuanYi Zen Hei");
            break;
    }
}

// What a style font names, before it becomes a query.
struct Named {
    std::string family;  // empty for SHX fonts and styles without a font
    Look look = Look::Sans;
    bool cjk = false;
    bool bold = false;
    bool italic = false;
    // Never empty once classify returns.
    std::string cjkLang;  // language of the CJK glyphs
};

// The typeface wins over the font file, which is looked at only when there is no typeface. An SHX
// file leaves the family empty and the look Sans, so the request builders work from CJK and
// generic families alone.
Named classify(const StyleFont& styleFont) {
    Named n;
    n.bold = styleFont.bold;
    n.italic = styleFont.italic;
    std::string typeface = wideToUtf8(styleFont.typeface);
    // The table has no names with this mark, so a lookup with it would miss.
    if (!typeface.empty() && typeface.front() == '@') typeface.erase(0, 1);  // vertical writing
    const std::string file = fontFileBaseName(wideToUtf8(styleFont.fontFile));
    const KnownFont* known = nullptr;
    if (!typeface.empty()) {
        n.family = typeface;
        known = findKnown(typeface);
        n.look = known ? known->look : lookForPitchAndFamily(styleFont.pitchAndFamily);
    } else if (!file.empty() && fontFileExtension(file) != "shx") {
        n.family = fontFileStem(file);
        known = findKnown(n.family);
        n.look = known ? known->look : Look::Sans;
    }
    if (known) {
        n.cjk = known->cjk;
        // The table can only add bold or italic, never take away what the style asks for.
        n.bold = n.bold || known->bold;
        n.italic = n.italic || known->italic;
    }
    // A CJK character set makes an unknown face a CJK one; Arial stays Arial.
    n.cjkLang = langForCharset(styleFont.charset);
    if (!n.cjkLang.empty() && !known) n.cjk = true;
    // This must follow the test above, which reads an empty language as a non-CJK character set;
    // filled in earlier, it would turn every unknown face into a CJK one.
    if (n.cjkLang.empty()) n.cjkLang = "zh-cn";
    return n;
}

}  // namespace

// Independent of the locale, and it leaves bytes outside A to Z alone, so UTF-8 names stay intact.
// Names must be folded the same way on both sides of a comparison, as FontMatcher does for its
// file list.
std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Typeface "@SimSun" with character set 134 asks for SimSun, Noto Serif CJK SC, WenQuanYi Zen Hei
// and serif in "zh-cn". Arial with the same character set stays a Latin face: Arial, then
// sans-serif, in "en".
FaceRequest primaryRequest(const StyleFont& styleFont) {
    const Named n = classify(styleFont);
    FaceRequest r{{}, n.cjk ? n.cjkLang : "en", n.bold, n.italic};
    if (!n.family.empty()) r.families.push_back(n.family);
    if (n.cjk) appendCjkFamilies(r.families, n.look, n.cjkLang);
    // Comes last so that the look survives when no named family is installed; it also keeps the
    // list from ever being empty.
    r.families.push_back(genericFamily(n.look));
    return r;
}

// Leaves out the named family, because FontLibrary uses this request only after the primary face
// lacked the character. Arial with character set 0 gives Noto Sans CJK SC, WenQuanYi Zen Hei and
// sans-serif in "zh-cn".
FaceRequest cjkRequest(const StyleFont& styleFont) {
    const Named n = classify(styleFont);
    FaceRequest r{{}, n.cjkLang, n.bold, n.italic};
    appendCjkFamilies(r.families, n.look, n.cjkLang);
    r.families.push_back(genericFamily(n.look));
    return r;
}

// Decides whether FontLibrary tries the CJK request before the style's own when the primary face
// lacks a character. U+3002 falls in 0x3000 to 0x33FF and counts; U+00E9 is in no range, so it
// gets the CJK request only in a style with a big font.
bool isCjk(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF)       // Hangul Jamo
           || (cp >= 0x2E80 && cp <= 0x2FDF)    // CJK and Kangxi radicals
           || (cp >= 0x3000 && cp <= 0x33FF)    // CJK punctuation, kana, bopomofo, enclosed
           || (cp >= 0x3400 && cp <= 0x4DBF)    // Extension A
           || (cp >= 0x4E00 && cp <= 0x9FFF)    // Unified ideographs
           || (cp >= 0xAC00 && cp <= 0xD7AF)    // Hangul syllables
           || (cp >= 0xF900 && cp <= 0xFAFF)    // Compatibility ideographs
           || (cp >= 0xFE30 && cp <= 0xFE4F)    // Compatibility forms
           || (cp >= 0xFF00 && cp <= 0xFFEF)    // Half- and full-width forms
           || (cp >= 0x20000 && cp <= 0x3134F);  // Extensions B to G
}

}  // namespace zk::gi
