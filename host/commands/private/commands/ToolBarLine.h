// The command prompt's lines for the frame's tool bars: `@bar ID click` presses button ID of
// a shown bar, `@bar dump` prints the shown bars with their buttons (docs/scripts.md).
#pragma once
#include <string_view>

namespace zk::cmd {

// Carries out the line when it is a `@bar` line (what it cannot do is said on the command
// line); false for any other line.
bool runToolBarLine(std::wstring_view line);

}  // namespace zk::cmd
