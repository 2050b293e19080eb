// ARX: lists, loads and unloads modules, and lists the registered commands.
#include <string>
#include "ed/AcEdCommandStack.h"
#include "ed/AcedPrompts.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::cmd {
namespace {

void listModules() {
    std::vector<std::wstring> names = acrxDynamicLinker->getModuleList();
    if (names.empty()) {
        acutPrintf(L"\n没有加载模块。");
        return;
    }
    acutPrintf(L"\n已加载的模块:");
    for (const std::wstring& name : names)
        acutPrintf(L"\n  %s  %s", name.c_str(), acrxDynamicLinker->moduleFile(name.c_str()).c_str());
}

}  // namespace

// Also the body of HELP, which calls it after its own opening line. It prints global names, so
// what is listed can be typed with a leading underscore too.
void listRegisteredCommands() {
    for (const auto& group : acedRegCmds()->groups()) {
        acutPrintf(L"\n命令组 %s:", group->name.c_str());
        for (const auto& cmd : group->commands) acutPrintf(L"\n  %s", cmd->globalName());
    }
}

void cmdArx() {
    // No flags are set, so Enter is accepted here; it comes back as something other than RTNORM
    // and ends the command, as a cancel does.
    acedInitGet(0, L"? Load Unload Commands");
    ACHAR kw[16] = {};
    if (acedGetKword(L"\n输入选项 [?/加载(L)/卸载(U)/命令(C)]: ", kw, 16) != RTNORM) return;
    // The answer is the keyword as spelled in the list above, whatever short form was typed: L
    // gives "Load". The comparisons below must follow that spelling.
    std::wstring option = kw;
    if (option == L"?") {
        listModules();
    } else if (option == L"Commands") {
        listRegisteredCommands();
    } else if (option == L"Load") {
        std::wstring name = askLine(L"\n输入要加载的模块文件名: ");
        if (!name.empty()) acrxDynamicLinker->loadModule(name.c_str(), true, true);
    } else {
        // Unload is what remains after the other three keywords. A keyword added to the list needs
        // its own branch before this one.
        std::wstring name = askLine(L"\n输入要卸载的模块名: ");
        if (!name.empty() && acrxDynamicLinker->unloadModule(name.c_str(), true))
            acutPrintf(L"\n%s 已卸载。", name.c_str());
    }
}

}  // namespace zk::cmd
