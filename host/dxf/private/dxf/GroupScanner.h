// Splits ASCII DXF text into groups (a code line and a value line each), and parses the
// values of numeric codes that are plainly written, so that the reader's user finds them
// ready. Scanning may run ahead of the user, on another thread.
#pragma once
#include <cstddef>
#include <vector>

#include "dxf/Group.h"

namespace zk::dxf {

class GroupScanner {
public:
    // numbers: parse the numbers as the groups are scanned; else readNumbers() does later.
    GroupScanner(std::size_t maxLine, bool numbers) : maxLine_(maxLine), numbers_(numbers) {}

    // Appends to out the whole groups at the start of text[0, size), at most maxGroups of
    // them, and returns the bytes they take. Unless atEnd (no text follows), a group that
    // does not end within size is left for a later call that starts with it. Throws
    // DxfError for a malformed group or a line longer than maxLine; the groups before it
    // are in out. Values point into text.
    std::size_t scan(const char* text, std::size_t size, bool atEnd, std::vector<Group>& out,
                     std::size_t maxGroups);
    // Lines of the groups scanned so far.
    long lines() const { return lines_; }

    // Parses the numbers of groups scanned without.
    static void readNumbers(std::vector<Group>& groups);

private:
    std::size_t maxLine_;
    bool numbers_;
    long lines_ = 0;
};

}  // namespace zk::dxf
