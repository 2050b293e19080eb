// Character classes and case mapping of wide characters, the same in every locale.
#pragma once

namespace zk::win {

wchar_t toUpper(wchar_t c);
wchar_t toLower(wchar_t c);
// White space as the platform's iswspace sees it, the ideographic space U+3000 included.
bool isSpace(wchar_t c);

}  // namespace zk::win
