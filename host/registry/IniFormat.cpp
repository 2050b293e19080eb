/*
 * Converts between INI text and a SettingsDocument. parseIni checks size and encoding, widens the
 * text and feeds it line by line to one LineParser, which remembers the key of the last section so
 * that the values after it land there. The first bad line rejects the whole text, so a partly read
 * document is not returned. writeIni goes the other way in folded order and quotes what the parser
 * would otherwise read differently, so the quoting and escape rules of both sides must change
 * together.
 */
#include "registry/IniFormat.h"

#include <algorithm>

#include "base/Blanks.h"
#include "base/Utf.h"

namespace zk::registry {

namespace {

// The lower bound matters where wchar_t is signed. Tab and line breaks count as controls too; a
// caller that accepts tabs has to test for them first.
bool isControl(wchar_t c) { return (c >= 0 && c < 0x20) || c == 0x7F; }

int hexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Reads a quoted text at the start of s (which begins with '"') and drops it from s.
bool readQuoted(std::wstring_view& s, std::wstring& out, std::string& problem) {
    out.clear();
    size_t i = 1;
    // An escaped quote is consumed together with its backslash below, so only a bare quote ends
    // the loop.
    while (i < s.size() && s[i] != L'"') {
        wchar_t c = s[i++];
        if (c != L'\\') {
            out.push_back(c);
            continue;
        }
        // A backslash at the very end leaves i at s.size(), which the check after the loop reports
        // as an unterminated quote.
        if (i >= s.size()) break;
        switch (wchar_t e = s[i++]) {
            case L'\\': case L'"': out.push_back(e); break;
            case L'n': out.push_back(L'\n'); break;
            case L'r': out.push_back(L'\r'); break;
            case L't': out.push_back(L'\t'); break;
            case L'x': {
                // Exactly two hex digits are required: \x1F gives 1 * 16 + 15 = 31. Both positions
                // are checked against the end before either is read.
                const int high = i + 1 < s.size() ? hexDigit(s[i]) : -1;
                const int low = high >= 0 ? hexDigit(s[i + 1]) : -1;
                if (low < 0) {
                    problem = "bad \\x escape";
                    return false;
                }
                out.push_back(static_cast<wchar_t>(high * 16 + low));
                i += 2;
                break;
            }
            default:
                problem = "unknown escape";
                return false;
        }
    }
    if (i >= s.size()) {
        problem = "unterminated quote";
        return false;
    }
    // i stands on the closing quote; dropping i + 1 characters leaves the caller whatever follows
    // it.
    s.remove_prefix(i + 1);
    return true;
}

class LineParser {
public:
    explicit LineParser(SettingsDocument& doc) : m_doc(doc) {}

    bool parse(std::wstring_view line, std::string& problem) {
        // Lines are split at \n, so a CRLF ending leaves its \r here, where the next check would
        // reject it.
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        // A raw tab is the one control character accepted; the others have to be written as
        // escapes inside quotes, as appendText does.
        if (std::any_of(line.begin(), line.end(), [](wchar_t c) { return c != L'\t' && isControl(c); })) {
            problem = "control character";
            return false;
        }
        line = trimBlanks(line);
        if (line.empty() || line.front() == L';' || line.front() == L'#') return true;
        if (line.front() == L'[') return parseSection(line.substr(1), problem);
        return parseValue(line, problem);
    }

private:
    // rest starts after the '['. An unquoted path ends at the first ']', so a path containing one
    // must be quoted. Both branches leave rest at the ']' for the shared check below.
    bool parseSection(std::wstring_view rest, std::string& problem) {
        rest = trimBlanks(rest);
        std::wstring path;
        if (!rest.empty() && rest.front() == L'"') {
            if (!readQuoted(rest, path, problem)) return false;
            rest = trimBlanks(rest);
            if (rest.empty() || rest.front() != L']') {
                problem = "no ']' after the key path";
                return false;
            }
        } else {
            const size_t close = rest.find(L']');
            if (close == std::wstring_view::npos) {
                problem = "no ']' after the key path";
                return false;
            }
            path = trimBlanks(rest.substr(0, close));
            rest.remove_prefix(close);
        }
        if (!trimBlanks(rest.substr(1)).empty()) {
            problem = "text after the section";
            return false;
        }
        // A repeated section gets the same key again and adds to it. Map nodes do not move, so the
        // pointer stays valid while later sections add keys.
        m_key = &m_doc.addKey(path);
        return true;
    }

    // parse has already returned for blank lines, so rest.front() is valid. An unquoted line is
    // split at its first '=': a=b=c gives the name a and the text b=c.
    bool parseValue(std::wstring_view rest, std::string& problem) {
        if (!m_key) {
            problem = "value before the first section";
            return false;
        }
        std::wstring name;
        if (rest.front() == L'"') {
            if (!readQuoted(rest, name, problem)) return false;
            rest = trimBlanks(rest);
            if (rest.empty() || rest.front() != L'=') {
                problem = "no '=' after the value name";
                return false;
            }
        } else {
            const size_t equals = rest.find(L'=');
            if (equals == std::wstring_view::npos) {
                problem = "neither a section nor a value";
                return false;
            }
            name = trimBlanks(rest.substr(0, equals));
            rest.remove_prefix(equals);
        }
        rest = trimBlanks(rest.substr(1));
        std::wstring text;
        if (!rest.empty() && rest.front() == L'"') {
            if (!readQuoted(rest, text, problem)) return false;
            if (!trimBlanks(rest).empty()) {
                problem = "text after the closing quote";
                return false;
            }
        } else {
            // Unquoted text is taken literally: a backslash in it is just a backslash, as escapes
            // count only inside quotes.
            text = rest;
        }
        // When a name occurs twice in a key, the first spelling stays and the last text wins.
        auto [it, added] = m_key->values.try_emplace(foldName(name), SettingsDocument::Value{name, {}});
        it->second.text = std::move(text);
        return true;
    }

    SettingsDocument& m_doc;
    SettingsDocument::Key* m_key = nullptr;
};

enum class Role { Path, Name, Text };

bool needsQuotes(std::wstring_view s, Role role) {
    if (s.empty()) return false;
    // Unquoted parts are trimmed when read, and a leading quote would start a quoted part, so
    // these would not come back as they were.
    if (isBlank(s.front()) || isBlank(s.back()) || s.front() == L'"') return true;
    if (std::any_of(s.begin(), s.end(), isControl)) return true;
    // What else is unsafe depends on the place: a name opens its line, so ; # or [ would make it a
    // comment or section, and = would end it early. In a path, ] would end it.
    switch (role) {
        case Role::Name:
            return s.front() == L';' || s.front() == L'#' || s.front() == L'[' ||
                   s.find(L'=') != std::wstring_view::npos;
        case Role::Path: return s.find(L']') != std::wstring_view::npos;
        case Role::Text: return false;
    }
    return false;
}

// The escapes here must stay the ones readQuoted understands, since it rejects any other.
void appendText(std::string& out, std::wstring_view s, Role role) {
    if (!needsQuotes(s, role)) {
        out += wideToUtf8(s);
        return;
    }
    static const char kHex[] = "0123456789ABCDEF";
    out += '"';
    for (wchar_t c : s) {
        switch (c) {
            case L'\\': out += "\\\\"; break;
            case L'"': out += "\\\""; break;
            case L'\n': out += "\\n"; break;
            case L'\r': out += "\\r"; break;
            case L'\t': out += "\\t"; break;
            default:
                if (isControl(c)) {
                    out += "\\x";
                    // Controls are at most 0x7F, so two digits are enough: 0x1F is written as
                    // \x1F.
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    appendUtf8(out, static_cast<char32_t>(c));
                }
        }
    }
    out += '"';
}

}  // namespace

ParseResult parseIni(std::string_view bytes) {
    ParseResult result;
    // Tested first, so that oversized input is not validated or widened.
    if (bytes.size() > kMaxStoreBytes) {
        result.problem = "larger than " + std::to_string(kMaxStoreBytes) + " bytes";
        return result;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!isValidUtf8(bytes)) {
        result.problem = "not valid UTF-8";
        return result;
    }
    const std::wstring text = utf8ToWide(bytes);
    SettingsDocument doc;
    LineParser parser(doc);
    std::wstring_view rest = text;
    for (size_t lineNumber = 1; !rest.empty(); ++lineNumber) {
        const size_t end = rest.find(L'\n');
        std::string problem;
        // Without a further \n, end is npos and substr takes all that is left, so the last line
        // needs no line break.
        if (!parser.parse(rest.substr(0, end), problem)) {
            result.problem = "line " + std::to_string(lineNumber) + ": " + problem;
            return result;
        }
        rest.remove_prefix(end == std::wstring_view::npos ? rest.size() : end + 1);
    }
    // The document is set only here; every earlier return leaves it absent with problem filled in,
    // which is how callers tell failure.
    result.document = std::move(doc);
    return result;
}

std::string writeIni(const SettingsDocument& document) {
    std::string out = "; Zelkova settings, in place of the Windows registry (UTF-8).\n";
    for (const auto& [folded, key] : document.keys()) {
        out += "\n[";
        appendText(out, key.path, Role::Path);
        out += "]\n";
        // A key without values still gets its section line, so it exists again after reading.
        for (const auto& [foldedName, value] : key.values) {
            appendText(out, value.name, Role::Name);
            out += '=';
            appendText(out, value.text, Role::Text);
            out += '\n';
        }
    }
    return out;
}

}  // namespace zk::registry
