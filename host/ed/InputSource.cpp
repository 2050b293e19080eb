/*
 * Hands out a script one line at a time as answers to prompts, reading bytes up to a limit before
 * it decodes and trims them. Lines starting with ';' are skipped but still counted, so the number
 * in an error is the line's place in the script. Once m_error is set, readLine returns nothing
 * more.
 */
#include "ed/InputSource.h"
#include <sstream>
#include "base/Blanks.h"
#include "base/Utf.h"

namespace zk::ed {

ScriptInputSource::ScriptInputSource(std::string text)
    : m_owned(std::make_unique<std::istringstream>(std::move(text))), m_in(m_owned.get()) {}

namespace {

enum class LineRead { kLine, kEnd, kTooLong };

// One line without its '\n', read by the byte so that a line without end (a device, a damaged
// file) costs no more than limit bytes of memory.
LineRead readBoundedLine(std::istream& in, std::string& raw, std::size_t limit) {
    raw.clear();
    std::streambuf* buf = in.rdbuf();
    if (buf == nullptr || !in.good()) return LineRead::kEnd;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without '\n' still counts as a line.
            return raw.empty() ? LineRead::kEnd : LineRead::kLine;
        }
        if (c == '\n') return LineRead::kLine;
        // Tested after the newline, so a line of exactly limit bytes still passes.
        if (raw.size() == limit) return LineRead::kTooLong;
        raw.push_back(static_cast<char>(c));
    }
}

}  // namespace

std::optional<std::wstring> ScriptInputSource::readLine(const InputRequest&) {
    std::string raw;
    if (!m_error.empty()) return std::nullopt;
    for (;;) {
        const LineRead got = readBoundedLine(*m_in, raw, kMaxScriptLineBytes);
        if (got == LineRead::kEnd) break;
        ++m_line;
        if (got == LineRead::kTooLong) {
            m_error = "line " + std::to_string(m_line) + ": longer than " + std::to_string(kMaxScriptLineBytes) +
                      " bytes";
            return std::nullopt;
        }
        // A UTF-8 byte order mark would otherwise become part of the first answer or hide its ';'.
        if (m_line == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
        std::wstring line(zk::trimBlanks(zk::utf8ToWide(raw)));
        if (!line.empty() && line[0] == L';') continue;
        return line;
    }
    return std::nullopt;
}

}  // namespace zk::ed
