// Blanks around a text: spaces, tabs and line ends.
#pragma once
#include <string_view>

namespace zk {

template <class Char>
constexpr bool isBlank(Char c) {
    return c == Char(' ') || c == Char('\t') || c == Char('\r') || c == Char('\n');
}

namespace detail {
template <class Char>
constexpr std::basic_string_view<Char> trimBlanks(std::basic_string_view<Char> s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace detail

// The text without the blanks around it.
constexpr std::string_view trimBlanks(std::string_view s) { return detail::trimBlanks(s); }
constexpr std::wstring_view trimBlanks(std::wstring_view s) { return detail::trimBlanks(s); }

}  // namespace zk
