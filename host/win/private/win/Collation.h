// Ordering of texts by the collation of the user's locale (ICU, from LC_ALL, LC_COLLATE, LANG),
// as the platform's C run-time collation orders them; without a locale, ICU's root collation.
#pragma once
#include <string_view>

namespace zk::win {

// <0, 0 or >0.
int collate(std::wstring_view a, std::wstring_view b);

}  // namespace zk::win
