// Script lines as the editor reads them: comments, blanks, a BOM, and the line length limit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ed/InputSource.h"

using zk::ed::ScriptInputSource;

namespace {

std::vector<std::wstring> allLines(ScriptInputSource& source) {
    std::vector<std::wstring> lines;
    const zk::ed::InputRequest request{L"", zk::ed::InputKind::kCommand};
    while (std::optional<std::wstring> line = source.readLine(request)) lines.push_back(*line);
    return lines;
}

}  // namespace

TEST(ScriptLines, BlanksCommentsAndTheLastLineWithoutEnd) {
    ScriptInputSource source("\xEF\xBB\xBF" "LINE \r\n ; a comment\n\n  0,0\t\n坐标");
    EXPECT_EQ(allLines(source), (std::vector<std::wstring>{L"LINE", L"", L"0,0", L"坐标"}));
    EXPECT_EQ(source.lineNumber(), 5);
    EXPECT_EQ(source.error(), "");
}

// A line up to the limit is taken; one byte more ends the input there, naming the line, and
// nothing after it is read.
TEST(ScriptLines, ALineOverTheLimitEndsTheInput) {
    const std::size_t limit = zk::ed::kMaxScriptLineBytes;
    const struct {
        std::string text;
        std::size_t lines;
        std::string error;
    } cases[] = {
        {"A\n" + std::string(limit, 'x') + "\nB\n", 3, ""},
        {"A\n" + std::string(limit, 'x'), 2, ""},
        {"A\n" + std::string(limit + 1, 'x') + "\nB\n", 1, "line 2: longer than 1048576 bytes"},
        {std::string(limit + 1, '\0'), 0, "line 1: longer than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        ScriptInputSource source(c.text);
        EXPECT_EQ(allLines(source).size(), c.lines) << c.error;
        EXPECT_EQ(source.error(), c.error);
        EXPECT_EQ(source.readLine({L"", zk::ed::InputKind::kCommand}), std::nullopt);
    }
}
