// The headless back end: a modal dialog runs on script lines. While it is open each line talks
// to it (`@ID = TEXT`, `@ID click`, `@ID select TEXT|#N`, `@size W H`, `@ok`, `@cancel`,
// `@close`, `@dump`); Esc cancels it, and so does the end of the input. See docs/scripts.md.
#pragma once
#include <string>
#include <string_view>

#include "win/mfc/WindowBackend.h"

namespace zk::win {

struct DialogInput {
    enum class Kind { kLine, kCancel, kEnd };
    Kind kind;
    std::wstring text;  // kLine: the line as typed, blanks around it removed
};

// Where the dialog lines come from and where the dialog's messages go (the command line).
class DialogLineSource {
public:
    virtual ~DialogLineSource() = default;
    // The next input; prompt names the dialog that waits ("\n[caption] ").
    virtual DialogInput next(std::wstring_view prompt) = 0;
    virtual void print(std::wstring_view text) = 0;
};

class HeadlessBackend : public WindowBackend {
public:
    explicit HeadlessBackend(DialogLineSource& source) : m_source(source) {}

    // Reads and carries out lines until the dialog ends. After each line the posted messages
    // are delivered and every running timer fires once (a line is one tick of time).
    void runModalLoop(CDialog& dialog) override;
    // Prints the text; gives the first button's answer (IDOK, IDYES), as Enter would.
    int messageBox(std::wstring_view text, std::wstring_view caption, UINT type) override;

private:
    DialogLineSource& m_source;
};

// Carries out one dialog line; a line it cannot use prints why and changes nothing.
void runDialogLine(CDialog& dialog, std::wstring_view line, DialogLineSource& out);
// Sends WM_TIMER once for every running timer.
void fireTimers();
// What @dump prints: the dialog, then every control, a line each (each line starts with "\n").
// kind names the window in the first line (a dialog, a tool bar).
std::wstring dumpDialog(HWND dialog, std::wstring_view kind = L"dialog");
// A text as @dump shows it: in quotes, with \", \\, \n, \r and \t for the characters they name.
std::wstring dumpQuoted(const std::wstring& text);

}  // namespace zk::win
