/*
 * Turns any text into a name that is valid for a test case. One template serves narrow and wide
 * text, and the two overloads only choose the character type.
 */
#include "ParamName.h"

#include <cstdio>

namespace zk::test {

template <class Char>
static std::string nameOf(std::basic_string_view<Char> text) {
    std::string name;
    if (!text.empty() && text.front() == Char('-')) {
        name = "minus";
        text.remove_prefix(1);
    }
    // A gap is only noted here and written before the next kept character, so " a, b " gives "a_b"
    // with no underscore at either end.
    bool gap = false;
    for (Char c : text) {
        const bool keep = (c >= Char('a') && c <= Char('z')) || (c >= Char('A') && c <= Char('Z')) ||
                          (c >= Char('0') && c <= Char('9'));
        // Wide characters beyond ASCII (Chinese font and layer names) are kept as their code.
        const bool code = sizeof(Char) > 1 && static_cast<unsigned long>(c) > 0x7F;
        if (!keep && !code) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        gap = false;
        if (code) {
            char hex[16];
            // At least four digits are written: U+00E4 becomes u00E4.
            std::snprintf(hex, sizeof hex, "u%04lX", static_cast<unsigned long>(c));
            name += hex;
        } else {
            name += static_cast<char>(c);
        }
    }
    return name.empty() ? "_" : name;
}

std::string paramName(std::string_view text) { return nameOf(text); }
std::string paramName(std::wstring_view text) { return nameOf(text); }

}  // namespace zk::test
