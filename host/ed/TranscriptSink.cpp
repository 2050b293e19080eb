#include "ed/TranscriptSink.h"
#include "base/Utf.h"

namespace zk::ed {

void StreamTranscript::write(std::wstring_view text) {
    const std::string utf8 = zk::wideToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), m_out);
}

void StreamTranscript::flush() { std::fflush(m_out); }

}  // namespace zk::ed
