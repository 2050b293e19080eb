/*
 * Turns the %% codes of a drawing text into plain characters and lists which stretches are
 * underlined or overlined. One pass copies ordinary characters, replaces symbol codes and lets
 * toggle start or end a run. Run positions count decoded characters, not source ones: a%%ub gives
 * the text ab with an underline from 1 to 2.
 */
#include "db/entities/TextControlCodes.h"
#include <cwctype>

namespace zk::db {

namespace {
// Opens or closes a run at the current end of the text.
void toggle(std::vector<DecodedText::Run>& runs, bool& on, size_t at) {
    if (on) runs.back().end = at;
    else runs.push_back({at, at});
    on = !on;
}
}  // namespace

DecodedText decodeTextControlCodes(std::wstring_view s) {
    DecodedText out;
    out.text.reserve(s.size());
    bool under = false, over = false;
    size_t i = 0;
    while (i < s.size()) {
        // A code needs a third character, so a trailing %% is copied as it stands.
        if (s[i] != L'%' || i + 2 >= s.size() || s[i + 1] != L'%') {
            out.text.push_back(s[i++]);
            continue;
        }
        const wchar_t c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(s[i + 2])));
        switch (c) {
            case L'd': out.text.push_back(L'\u00B0'); break;
            case L'p': out.text.push_back(L'\u00B1'); break;
            case L'c': out.text.push_back(L'\u2300'); break;
            case L'%': out.text.push_back(L'%'); break;
            case L'u': toggle(out.underlined, under, out.text.size()); break;
            case L'o': toggle(out.overlined, over, out.text.size()); break;
            default:
                if (i + 4 < s.size() && std::iswdigit(static_cast<wint_t>(s[i + 2])) &&
                    std::iswdigit(static_cast<wint_t>(s[i + 3])) && std::iswdigit(static_cast<wint_t>(s[i + 4]))) {
                    // %%065 gives 0 * 100 + 6 * 10 + 5 = 65, the letter A.
                    out.text.push_back(static_cast<wchar_t>((s[i + 2] - L'0') * 100 + (s[i + 3] - L'0') * 10 + (s[i + 4] - L'0')));
                    i += 5;
                    continue;
                }
                // Not a code: the characters stand as written.
                out.text.push_back(s[i++]);
                continue;
        }
        i += 3;
    }
    // A run still open here has its end at its start, so it is stretched to the end of the text.
    if (under) out.underlined.back().end = out.text.size();
    if (over) out.overlined.back().end = out.text.size();
    return out;
}

}  // namespace zk::db
