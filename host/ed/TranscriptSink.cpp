/*
 * Writes wide text to a stdio stream as UTF-8, reusing one member buffer for the conversion.
 */
#include "ed/TranscriptSink.h"
#include "base/Utf.h"

namespace zk::ed {

void StreamTranscript::write(std::wstring_view text) {
    m_utf8.clear();
    zk::appendUtf8(m_utf8, text);
    std::fwrite(m_utf8.data(), 1, m_utf8.size(), m_out);
}

void StreamTranscript::flush() { std::fflush(m_out); }

}  // namespace zk::ed
