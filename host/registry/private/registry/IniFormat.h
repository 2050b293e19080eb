// Reading and writing the settings file: INI text in UTF-8.
//
//   ; comment (also '#'); blank lines are ignored; a UTF-8 byte order mark is allowed
//   [SOFTWARE\MarbleKit\Tirel\V9]
//   CoordUCS=0
//   installPath=/opt/tirel/
//
// A section line names a key path relative to the user's hive; each value line is Name=text.
// The writer leaves a name, text or path bare when it reads back unchanged, and quotes it
// otherwise (an empty name, text or path is bare). Bare: the reader takes the text as it stands,
// minus the spaces and tabs around it; a bare name ends at the first '=' and a bare path at the
// first ']'; backslashes are plain characters. Quoted: "..." with the escapes \\ \" \n \r \t and
// \xHH (a control character), and nothing but spaces or tabs after the closing quote.
// The writer quotes a text that
//   - starts or ends with a space or tab, starts with '"', or holds a control character,
//   - for a name: holds '=' or starts with ';', '#' or '[';
//   - for a path: holds ']'.
// Characters that are not Unicode scalar values are written as U+FFFD.
//
// A file is damaged when it is not valid UTF-8, larger than kMaxStoreBytes, holds a raw control
// character (other than tab and a CR before LF), or has a line that is neither a section, a value,
// a comment nor blank (a value before the first section included). Later values of the same name
// replace earlier ones; repeated sections merge.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "registry/SettingsDocument.h"

namespace zk::registry {

inline constexpr std::size_t kMaxStoreBytes = 16u << 20;

struct ParseResult {
    std::optional<SettingsDocument> document;  // none when the text is damaged
    std::string problem;                       // why it is damaged, e.g. "line 3: no '='"
};

ParseResult parseIni(std::string_view bytes);
std::string writeIni(const SettingsDocument& document);

}  // namespace zk::registry
