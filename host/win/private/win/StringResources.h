// The string table of the loaded resources, as CString::LoadString reads it.
#pragma once
#include <functional>
#include <string>

namespace zk::win {

// Gives the text of string id, or false when there is none.
using StringLoader = std::function<bool(unsigned id, std::wstring& text)>;

// Set by the host once the module's resources are loaded; an empty loader means no strings.
void setStringLoader(StringLoader loader);
bool loadString(unsigned id, std::wstring& text);

}  // namespace zk::win
