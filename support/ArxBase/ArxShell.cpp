#include "ArxBase/ArxShell.h"
#include <string>
#include "ed/Editor.h"

ZK_SUPPORT_CLASS_DEFINE(ArxShell)

int ArxShell::Arx_sendCommandToAutoCAD(const CString& text) {
    const std::wstring& s = text.str();
    if (s.empty()) return 0;
    zk::ed::Editor& editor = zk::ed::Editor::instance();
    size_t start = 0;
    while (start < s.size()) {
        size_t end = s.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = s.size();
        editor.postInput(s.substr(start, end - start));
        // "\r\n" is one line break.
        start = end + (s.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
    }
    return 1;
}
