// The end of an interactive session: each open drawing with unsaved changes is offered to be
// saved first.
#pragma once
#include "commands/CommandLine.h"

namespace zk::app {

// Asks for each drawing with unsaved changes whether to save it (SAVE, which asks for a name
// when the drawing has none). True when the session may end; false when the user cancelled,
// and the command line is ready to read commands again.
bool mayEndWithUnsavedChanges(zk::cmd::CommandLine& line);

}  // namespace zk::app
