// HELP and ?: the commands one can type.
#include "ed/AcutPrintf.h"
#include "commands/HostCommands.h"

namespace zk::cmd {

void cmdHelp() {
    acutPrintf(L"\n输入命令名运行命令 (不分大小写); 在提示下输入 ^C 或按 Esc 取消。可用的命令:");
    listRegisteredCommands();
}

}  // namespace zk::cmd
