// The control codes of single-line texts as drawn: %%d (degree), %%p (plus-minus),
// %%c (diameter), %%nnn (character nnn) and %%% become characters; the %%u and %%o toggles
// leave the string and mark underlined and overlined runs.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zk::db {

struct DecodedText {
    struct Run {
        size_t begin, end;  // character offsets in text
    };
    std::wstring text;
    std::vector<Run> underlined, overlined;
};

DecodedText decodeTextControlCodes(std::wstring_view s);

}  // namespace zk::db
