// Where the command-line transcript goes: prompts, echoed input and everything printed.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace zk::ed {

class TranscriptSink {
public:
    virtual ~TranscriptSink() = default;
    virtual void write(std::wstring_view text) = 0;
    virtual void flush() {}
};

// UTF-8 on a stdio stream (standard output by default).
class StreamTranscript : public TranscriptSink {
public:
    explicit StreamTranscript(std::FILE* out = stdout) : m_out(out) {}
    void write(std::wstring_view text) override;
    void flush() override;

private:
    std::FILE* m_out;
    std::string m_utf8;  // the text written last, its room reused
};

// Collects the transcript in memory.
class StringTranscript : public TranscriptSink {
public:
    void write(std::wstring_view text) override { m_text.append(text); }
    const std::wstring& text() const { return m_text; }
    void clear() { m_text.clear(); }

private:
    std::wstring m_text;
};

}  // namespace zk::ed
