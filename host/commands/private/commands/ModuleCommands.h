// Commands a module leaves registered when it is unloaded would point into released code:
// the command stack drops them before the module is released.
#pragma once

namespace zk::cmd {
// Installs the linker reactor that does so (once).
void installModuleCommandCleanup();
}  // namespace zk::cmd
