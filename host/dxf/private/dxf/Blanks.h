// Blanks around the text of a value or a name.
#pragma once
#include <string_view>

namespace zk::dxf {

// The text without the spaces and tabs around it.
inline std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace zk::dxf
