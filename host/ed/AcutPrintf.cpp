/*
 * Formats printf-style wide text, prints it through the editor and returns the number of wide
 * characters, or 0 for a null format.
 */
#include "ed/AcutPrintf.h"
#include "ed/Editor.h"
#include "win/WideFormat.h"

namespace zk::ed {

int vprintf(const ACHAR* format, va_list args) {
    if (format == nullptr) return 0;
    const std::wstring text = zk::win::formatWide(format, args);
    Editor::instance().print(text);
    return static_cast<int>(text.size());
}

int printfArgs(const ACHAR* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = vprintf(format, args);
    va_end(args);
    return n;
}

}  // namespace zk::ed
