#include "ed/InputSource.h"
#include <sstream>
#include "base/Utf.h"

namespace zk::ed {

std::wstring trimBlanks(std::wstring_view s) {
    const wchar_t* blanks = L" \t\r\n";
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::wstring_view::npos) return {};
    const size_t e = s.find_last_not_of(blanks);
    return std::wstring(s.substr(b, e - b + 1));
}

ScriptInputSource::ScriptInputSource(std::string text)
    : m_owned(std::make_unique<std::istringstream>(std::move(text))), m_in(m_owned.get()) {}

std::optional<std::wstring> ScriptInputSource::readLine(const InputRequest&) {
    std::string raw;
    while (std::getline(*m_in, raw)) {
        ++m_line;
        if (m_line == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
        std::wstring line = trimBlanks(zk::utf8ToWide(raw));
        if (!line.empty() && line[0] == L';') continue;
        return line;
    }
    return std::nullopt;
}

}  // namespace zk::ed
