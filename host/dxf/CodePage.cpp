/*
 * Turns the bytes of DXF strings into UTF-8. A drawing's version and code page name select a
 * converter, which is opened at the first text that needs it and then kept by the object. Decoding
 * appends to the caller's string: plain ASCII is copied directly, other bytes go through iconv or
 * a UTF-8 check, and decodeText afterwards expands carets and the \U+ and \M+ escapes. The \M+
 * escapes name their own code page, so they use a separate set of converters held per thread.
 */
#include "dxf/CodePage.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "base/Blanks.h"
#include "base/Utf.h"

namespace zk::dxf {
namespace {

// The value iconv_open returns on failure; here it also stands for a converter that is not open.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

struct NamedCodePage {
    std::string_view dxf;
    const char* iconv;  // null for UTF-8
};

// $DWGCODEPAGE values and the glibc converters that read them. GB18030 is a superset of
// GBK and GB2312, so it reads every file labelled ANSI_936.
constexpr NamedCodePage kCodePages[] = {
    {"ANSI_1252", "CP1252"},   {"ASCII", "CP1252"},       {"ANSI_936", "GB18030"},
    {"GB2312", "GB18030"},     {"ANSI_950", "CP950"},     {"BIG5", "BIG5"},
    {"ANSI_932", "CP932"},     {"DOS932", "CP932"},       {"ANSI_949", "CP949"},
    {"KSC5601", "CP949"},      {"ANSI_1361", "JOHAB"},    {"JOHAB", "JOHAB"},
    {"ANSI_874", "CP874"},     {"ANSI_1250", "CP1250"},   {"ANSI_1251", "CP1251"},
    {"ANSI_1253", "CP1253"},   {"ANSI_1254", "CP1254"},   {"ANSI_1255", "CP1255"},
    {"ANSI_1256", "CP1256"},   {"ANSI_1257", "CP1257"},   {"ANSI_1258", "CP1258"},
    {"DOS437", "CP437"},       {"DOS737", "CP737"},       {"DOS775", "CP775"},
    {"DOS850", "CP850"},       {"DOS852", "CP852"},       {"DOS855", "CP855"},
    {"DOS857", "CP857"},       {"DOS860", "CP860"},       {"DOS861", "CP861"},
    {"DOS863", "CP863"},       {"DOS864", "CP864"},       {"DOS865", "CP865"},
    {"DOS866", "CP866"},       {"DOS869", "CP869"},       {"MACINTOSH", "MACINTOSH"},
    {"MAC-ROMAN", "MACINTOSH"}, {"KOI8-R", "KOI8-R"},     {"ISO8859-1", "ISO-8859-1"},
    {"ISO8859-2", "ISO-8859-2"}, {"ISO8859-3", "ISO-8859-3"}, {"ISO8859-4", "ISO-8859-4"},
    {"ISO8859-5", "ISO-8859-5"}, {"ISO8859-6", "ISO-8859-6"}, {"ISO8859-7", "ISO-8859-7"},
    {"ISO8859-8", "ISO-8859-8"}, {"ISO8859-9", "ISO-8859-9"}, {"ISO8859-10", "ISO-8859-10"},
    {"ISO8859-15", "ISO-8859-15"}, {"UTF8", nullptr},     {"UTF-8", nullptr},
};

// Converters of the \M+nXXXX escapes, by n - 1.
constexpr std::array<const char*, 5> kMbcsCodePages = {"CP932", "CP950", "CP949", "JOHAB", "GB18030"};

// Ignores ASCII case in a only, so b must be given in upper case: "ansi_936" matches "ANSI_936",
// but not the other way round.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'a' && a[i] <= 'z' ? char(a[i] - 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// True when s is ASCII and holds nothing that decodeText would change.
bool plainAscii(std::string_view s, bool escapesToo) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
        if (escapesToo && (c == '\\' || c == '^')) return false;
    }
    return true;
}

void appendReplacement(std::string& out) { out.append("\xEF\xBF\xBD"); }

// Appends bytes converted to UTF-8 by cd; invalid or incomplete sequences lose one byte
// each to U+FFFD.
void convert(iconv_t cd, std::string_view bytes, std::string& out) {
    // Without a converter ASCII still comes through, and each other byte becomes one U+FFFD.
    if (cd == kNoConverter) {
        for (char c : bytes) {
            if (static_cast<unsigned char>(c) < 0x80) out.push_back(c);
            else appendReplacement(out);
        }
        return;
    }
    // The descriptor is reused between calls, so any shift state left by the previous text is
    // reset first.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(bytes.data());
    size_t left = bytes.size();
    // From here on out may be longer than its real content; used marks where that ends, and the
    // last resize cuts off the spare room. Text already in out is kept.
    size_t used = out.size();
    auto room = [&](size_t need) {
        if (out.size() - used < need) out.resize(used + need);
    };
    // Stateful code pages (CP1258) hold back a character until the next one or the end.
    auto flushState = [&] {
        for (;;) {
            room(16);
            char* dst = out.data() + used;
            size_t free = out.size() - used;
            size_t r = iconv(cd, nullptr, nullptr, &dst, &free);
            used = static_cast<size_t>(dst - out.data());
            if (r != static_cast<size_t>(-1) || errno != E2BIG) return;
            out.resize(out.size() + 16);
        }
    };
    room(left * 3 + 8);
    while (left > 0) {
        char* dst = out.data() + used;
        size_t free = out.size() - used;
        size_t r = iconv(cd, &src, &left, &dst, &free);
        // Saved at once, before a later call can overwrite errno.
        int err = errno;
        used = static_cast<size_t>(dst - out.data());
        if (r != static_cast<size_t>(-1)) break;
        // iconv has already moved src and left past what it converted, so after growing the buffer
        // the loop resumes there and repeats nothing.
        if (err == E2BIG) {
            out.resize(out.size() + left * 3 + 16);
            continue;
        }
        // A character held back from before the bad byte must come out first, or it would land
        // after the replacement mark.
        flushState();
        room(3);
        std::memcpy(out.data() + used, "\xEF\xBF\xBD", 3);
        used += 3;
        ++src;
        --left;
    }
    flushState();
    out.resize(used);
}

struct MbcsConverters {
    std::array<iconv_t, 5> cd;
    // Kept apart from cd so that a failed iconv_open is remembered and not tried again for each
    // escape.
    std::array<bool, 5> opened{};
    MbcsConverters() { cd.fill(kNoConverter); }
    ~MbcsConverters() {
        for (iconv_t c : cd)
            if (c != kNoConverter) iconv_close(c);
    }
    iconv_t get(int n) {
        if (!opened[n]) {
            opened[n] = true;
            cd[n] = iconv_open("UTF-8", kMbcsCodePages[n]);
        }
        return cd[n];
    }
};

void appendMbcs(int n, unsigned bytes, std::string& out) {
    // A descriptor carries conversion state and cannot be used by two threads at once, so each
    // thread opens its own.
    static thread_local MbcsConverters converters;
    char pair[2] = {static_cast<char>(bytes >> 8), static_cast<char>(bytes & 0xFF)};
    // A zero high byte means a single-byte character: \M+10041 passes only 0x41 and gives "A",
    // where two bytes would put a NUL before it.
    std::string_view in = pair[0] ? std::string_view(pair, 2) : std::string_view(pair + 1, 1);
    convert(converters.get(n - 1), in, out);
}

// Needs exactly four hex digits. from_chars stops quietly at the first other character, so "12G4"
// is refused by the check of end.
bool hex4(std::string_view s, size_t at, unsigned& value) {
    if (at + 4 > s.size()) return false;
    auto [end, ec] = std::from_chars(s.data() + at, s.data() + at + 4, value, 16);
    return ec == std::errc() && end == s.data() + at + 4;
}

// Expands the escapes and carets of decoded UTF-8 text.
void expandEscapes(std::string_view s, std::string& out) {
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        char c = s[i];
        if (c == '^' && i + 1 < n) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            // "^J" gives 0x4A - 0x40 = 0x0A, a line feed, and "^ " gives the caret itself. A caret
            // before anything else, or at the end, is copied as it stands.
            if (d == ' ' || (d >= 0x40 && d <= 0x5F)) {
                out.push_back(d == ' ' ? '^' : static_cast<char>(d - 0x40));
                i += 2;
                continue;
            }
        } else if (c == '\\' && i + 2 < n && s[i + 2] == '+') {
            unsigned u = 0;
            if (s[i + 1] == 'U' && hex4(s, i + 3, u)) {
                i += 7;
                unsigned low = 0;
                // Characters above U+FFFF are written as two escapes, a surrogate pair.
                // \U+D83D\U+DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. hex4 has shown
                // that i is at most n here, so substr cannot throw.
                if (u >= 0xD800 && u <= 0xDBFF && s.substr(i, 3) == "\\U+" && hex4(s, i + 3, low) &&
                    low >= 0xDC00 && low <= 0xDFFF) {
                    u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                    i += 7;
                }
                zk::appendUtf8(out, u);
                continue;
            }
            if (s[i + 1] == 'M' && i + 3 < n && s[i + 3] >= '1' && s[i + 3] <= '5' && hex4(s, i + 4, u)) {
                appendMbcs(s[i + 3] - '0', u, out);
                i += 8;
                continue;
            }
        }
        // A malformed escape also ends up here: its backslash is copied and the scan goes on with
        // the next character.
        out.push_back(c);
        ++i;
    }
}

}  // namespace

// An unlisted name falls back to CP1252 with known_ left false. For the UTF-8 names iconvName_
// becomes null.
CodePage::CodePage(std::string_view dwgCodePage) : name_(trimBlanks(dwgCodePage)), iconvName_("CP1252"), known_(false) {
    for (const NamedCodePage& cp : kCodePages) {
        if (sameName(name_, cp.dxf)) {
            iconvName_ = cp.iconv;
            known_ = true;
            break;
        }
    }
}

// From AC1021 on, text is UTF-8 whatever the code page says; AC1015 uses the named page. A version
// that is not "AC" and digits counts as release 0, so the code page decides. When both values are
// blank, nothing was declared.
CodePage CodePage::forDrawing(std::string_view acadVer, std::string_view dwgCodePage) {
    acadVer = trimBlanks(acadVer);
    if (acadVer.empty() && trimBlanks(dwgCodePage).empty()) return undeclared();
    int release = 0;
    if (acadVer.size() > 2 && sameName(acadVer.substr(0, 2), "AC")) {
        auto [end, ec] = std::from_chars(acadVer.data() + 2, acadVer.data() + acadVer.size(), release);
        if (ec != std::errc() || end != acadVer.data() + acadVer.size()) release = 0;
    }
    return release >= 1021 ? utf8() : CodePage(dwgCodePage);
}

CodePage CodePage::utf8() { return CodePage("UTF-8"); }

// Text that is valid UTF-8 is taken as such and other text as CP1252, decided anew for each
// string: the lone byte 0xE9 is not valid UTF-8 and so reads as "é".
CodePage CodePage::undeclared() {
    CodePage cp("ANSI_1252");
    cp.utf8WhenValid_ = true;
    return cp;
}

CodePage::CodePage(CodePage&& other) noexcept
    : name_(std::move(other.name_)), iconvName_(other.iconvName_), known_(other.known_),
      utf8WhenValid_(other.utf8WhenValid_), cd_(other.cd_), opened_(other.opened_) {
    // The descriptor now belongs to this object; clearing it in other keeps its destructor from
    // closing it a second time.
    other.cd_ = kNoConverter;
    other.opened_ = false;
}

CodePage& CodePage::operator=(CodePage&& other) noexcept {
    if (this != &other) {
        if (cd_ != kNoConverter) iconv_close(cd_);
        name_ = std::move(other.name_);
        iconvName_ = other.iconvName_;
        known_ = other.known_;
        utf8WhenValid_ = other.utf8WhenValid_;
        cd_ = other.cd_;
        opened_ = other.opened_;
        other.cd_ = kNoConverter;
        other.opened_ = false;
    }
    return *this;
}

CodePage::~CodePage() {
    if (cd_ != kNoConverter) iconv_close(cd_);
}

// Appends to out. Though const, it may open the converter and change its state, so one object must
// not decode in two threads at once.
void CodePage::decode(std::string_view bytes, std::string& out) const {
    if (plainAscii(bytes, false)) {
        out.append(bytes);
    } else if (utf8WhenValid_ && zk::isValidUtf8(bytes)) {
        out.append(bytes);
    } else if (isUtf8()) {
        if (zk::isValidUtf8(bytes)) out.append(bytes);
        else out.append(zk::wideToUtf8(zk::utf8ToWide(bytes)));
    } else {
        if (!opened_) {
            opened_ = true;
            cd_ = iconv_open("UTF-8", iconvName_);
        }
        convert(cd_, bytes, out);
    }
}

void CodePage::decodeText(std::string_view raw, std::string& out) const {
    if (plainAscii(raw, true)) {
        out.append(raw);
        return;
    }
    const size_t start = out.size();
    // Bytes are decoded before escapes are looked for, because in double-byte pages such as CP932
    // the second byte of a character can be 0x5C, the code of a backslash.
    decode(raw, out);
    std::string_view decoded = std::string_view(out).substr(start);
    if (decoded.find_first_of("\\^") == std::string_view::npos) return;
    // A copy is needed, as decoded points into out, which is cut back and written over while the
    // escapes are expanded.
    std::string text(decoded);
    out.resize(start);
    expandEscapes(text, out);
}

}  // namespace zk::dxf
