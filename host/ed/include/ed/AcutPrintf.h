// Printing into the command-line transcript with the platform's wide-format rules (%s takes a
// wide string; a CString argument passes as its text).
#pragma once
#include <cstdarg>
#include "base/Adesk.h"
#include "win/CString.h"

namespace zk::ed {
int printfArgs(const ACHAR* format, ...);
int vprintf(const ACHAR* format, va_list args);
}  // namespace zk::ed

// Returns the number of characters printed.
template <class... Args>
int acutPrintf(const ACHAR* format, const Args&... args) {
    return zk::ed::printfArgs(format, zk::win::vaArg(args)...);
}
