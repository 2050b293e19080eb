// Feeds arbitrary bytes as the lines of a script to a modal dialog (the kit's test dialog):
// every dialog line, well-formed or not, on every kind of control.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "TestDialog.h"
#include "base/Utf.h"
#include "win/mfc/HeadlessBackend.h"

namespace {

// Splits the whole script up front and hands out one line a call; once the lines run out, every
// further call answers kEnd.
class Lines : public zk::win::DialogLineSource {
public:
    explicit Lines(std::string_view text) {
        size_t at = 0;
        // The "<=" keeps the empty line after a final newline: "a\n" gives "a" and "", and empty
        // input gives one empty line.
        while (at <= text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos) end = text.size();
            m_lines.push_back(zk::utf8ToWide(text.substr(at, end - at)));
            at = end + 1;
        }
    }
    zk::win::DialogInput next(std::wstring_view) override {
        if (m_lines.empty()) return {zk::win::DialogInput::Kind::kEnd, {}};
        std::wstring line = std::move(m_lines.front());
        m_lines.pop_front();
        if (line == L"^C") return {zk::win::DialogInput::Kind::kCancel, {}};
        return {zk::win::DialogInput::Kind::kLine, std::move(line)};
    }
    void print(std::wstring_view) override {}

private:
    std::deque<std::wstring> m_lines;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lines lines(std::string_view(reinterpret_cast<const char*>(data), size));
    zk::win::HeadlessBackend backend(lines);
    // The backend lives on this stack frame, so the earlier one must be put back before returning.
    zk::win::WindowBackend* previous = zk::win::setWindowBackend(&backend);
    CTestDialog dlg;
    // Picking needs no user here: it succeeds each time with the same text.
    dlg.m_pick = [](CString& text) {
        text = L"1,2";
        return true;
    };
    dlg.DoModal();
    zk::win::setWindowBackend(previous);
    return 0;
}
