// Where the editor's input comes from: script lines, the terminal line editor, the GUI.
// The editor pulls one line at a time when a prompt needs input.
#pragma once
#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zk::ed {

// What the prompt that asks for the line expects (a line editor may complete or colour by it).
enum class InputKind {
    kCommand, kPoint, kCorner, kDistance, kAngle, kInteger, kReal, kString, kKeyword,
    kEntity, kSelection, kDrag, kDialog
};

struct InputRequest {
    std::wstring_view prompt;   // the prompt as printed, "\n" included
    InputKind kind;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // The next line as typed, without its line end; nullopt when the input has ended.
    virtual std::optional<std::wstring> readLine(const InputRequest& request) = 0;
    // True when the source shows what is typed itself (a terminal): the editor then does not
    // echo the line into the transcript.
    virtual bool echoesInput() const { return false; }
};

// The longest script line taken, in bytes (its line end not counted).
inline constexpr std::size_t kMaxScriptLineBytes = 1u << 20;

// Lines of a script: UTF-8, one input per line; blanks around a line are dropped, lines
// whose first non-blank character is ';' are comments and skipped; a leading BOM is ignored.
// A line longer than kMaxScriptLineBytes, or a failed read, ends the input: error() says why.
class ScriptInputSource : public InputSource {
public:
    explicit ScriptInputSource(std::istream& in) : m_in(&in) {}
    // A script held in memory (tests, queued text).
    explicit ScriptInputSource(std::string text);

    std::optional<std::wstring> readLine(const InputRequest& request) override;
    // Number of the line last read (1-based), comments included.
    int lineNumber() const { return m_line; }
    // Why the input ended before the end of the script ("line 3: longer than ..."); empty when
    // it did not.
    const std::string& error() const { return m_error; }

private:
    std::unique_ptr<std::istream> m_owned;
    std::istream* m_in;
    int m_line = 0;
    std::string m_error;
};

}  // namespace zk::ed
