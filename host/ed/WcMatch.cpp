// The platform's wildcard patterns.
#include <cwctype>
#include <string>
#include <string_view>
#include "ed/AcedSelection.h"

namespace {

using View = std::wstring_view;

// Tests c against the inside of a bracket set; a leading "~" inverts the result, so an empty set
// after it accepts any character.
bool classMatches(wchar_t c, View set) {
    bool negate = false;
    size_t i = 0;
    if (!set.empty() && set[0] == L'~') {
        negate = true;
        i = 1;
    }
    bool hit = false;
    for (; i < set.size(); ++i) {
        wchar_t lo = set[i];
        if (lo == L'`' && i + 1 < set.size()) lo = set[++i];
        // A range needs a character on both sides of the dash. In "a-" the dash is therefore an
        // ordinary member.
        if (i + 2 < set.size() && set[i + 1] == L'-') {
            const wchar_t hi = set[i + 2];
            if (c >= lo && c <= hi) hit = true;
            i += 2;
        } else if (c == lo) {
            hit = true;
        }
    }
    return hit != negate;
}

// One pattern (no commas) against the whole string.
bool matchOne(View s, View p) {
    size_t si = 0, pi = 0;
    size_t starP = View::npos, starS = 0;
    while (si < s.size()) {
        bool advanced = false;
        if (pi < p.size()) {
            const wchar_t pc = p[pi];
            const wchar_t c = s[si];
            size_t width = 1;
            bool ok = false;
            switch (pc) {
            case L'*':
                // Remembers the star and first lets it match nothing. On a later mismatch the scan
                // returns here with the star one character longer. For "aab" against "*ab", the
                // second "a" fails on "b", the star takes the first "a", and the rest matches.
                starP = pi++;
                starS = si;
                continue;
            case L'?': ok = true; break;
            case L'#': ok = std::iswdigit(c) != 0; break;
            case L'@': ok = std::iswalpha(c) != 0; break;
            case L'.': ok = !std::iswalnum(c); break;
            case L'[': {
                // The search skips the first character of the set, so "[]a]" is the set of "]" and
                // "a". Without a closing bracket "[" stands for itself.
                size_t close = p.find(L']', pi + 2);
                if (close == View::npos) {
                    ok = c == pc;
                } else {
                    ok = classMatches(c, p.substr(pi + 1, close - pi - 1));
                    width = close - pi + 1;
                }
                break;
            }
            case L'`':
                if (pi + 1 < p.size()) {
                    ok = c == p[pi + 1];
                    width = 2;
                } else {
                    ok = c == pc;
                }
                break;
            default: ok = c == pc;
            }
            if (ok) {
                pi += width;
                ++si;
                advanced = true;
            }
        }
        if (!advanced) {
            // With no star to lengthen, a mismatch is final. Only the latest star needs to be
            // retried, since it can absorb whatever an earlier one could.
            if (starP == View::npos) return false;
            pi = starP + 1;
            si = ++starS;
        }
    }
    while (pi < p.size() && p[pi] == L'*') ++pi;
    // The string is used up, so what remains of the pattern may only be stars.
    return pi == p.size();
}

// Comma-separated patterns, each optionally led by "~" (not).
bool matchList(View s, View pattern) {
    size_t start = 0;
    for (;;) {
        size_t comma = start;
        while (comma < pattern.size() && pattern[comma] != L',') {
            // Steps over the escaped character, so that "`," does not end the pattern. After a
            // trailing backquote comma may pass the end, which substr and the >= test below allow
            // for.
            if (pattern[comma] == L'`') ++comma;
            ++comma;
        }
        View one = pattern.substr(start, comma - start);
        const bool negate = !one.empty() && one[0] == L'~';
        if (negate) one.remove_prefix(1);
        // One matching alternative is enough, and a negated one counts when it does not match:
        // "~A*,AB" accepts both "XY" and "AB".
        if (matchOne(s, one) != negate) return true;
        if (comma >= pattern.size()) return false;
        start = comma + 1;
    }
}

// A null pointer is treated as an empty string.
std::wstring upper(const wchar_t* s) {
    std::wstring out(s ? s : L"");
    for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
    return out;
}

}  // namespace

int acutWcMatch(const ACHAR* string, const ACHAR* pattern) {
    if (string == nullptr || pattern == nullptr) return RTERROR;
    return matchList(string, pattern) ? RTNORM : RTERROR;
}

namespace zk::ed {

bool wcMatchNoCase(const wchar_t* string, const wchar_t* pattern) {
    // The pattern is converted too, so a range such as [a-f] becomes [A-F] and still fits the
    // converted string.
    const std::wstring s = upper(string), p = upper(pattern);
    return matchList(s, p);
}

}  // namespace zk::ed
