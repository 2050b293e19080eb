/*
 * Registers the module's commands from one constexpr table in which each row pairs a group, name
 * and prompt with the function that does the work. Templates turn every row into a plain function
 * of its own, since the host calls a command through a pointer without arguments. Adding walks the
 * table row by row, while removing works by group name, so a row under a new group also needs its
 * own removeGroup call.
 */
#include "module/frame/CommandTable.h"

#include <array>
#include <utility>

#include "ed/AcEdCommandStack.h"
#include "ed/AcutPrintf.h"

namespace {

constexpr ModuleCommand kCommands[] = {
    {kZelkovaGroup, L"COORDDIM", L"\n坐标标注:", coordDim},
    {kZelkovaGroup, L"XYDIM", L"\nXY标注:", xyDim},
    {kZelkovaGroup, L"ABDIM", L"\nAB标注:", abDim},
    {kZelkovaGroup, L"BXYDIM", L"\n旁注XY值:", bxyDim},
    {kZelkovaGroup, L"BABDIM", L"\n旁注AB值:", babDim},
    {kZelkovaGroup, L"UNITEDIM", L"\n加注坐标:", uniteDim},
    {kZelkovaGroup, L"DISPARTDIM", L"\n分开坐标:", dispartDim},
    {kZelkovaGroup, L"SHIFTDIM", L"\n切换坐标:", shiftDim},
    {kZelkovaGroup, L"SHOWMARK", L"\n显示隔号:", showMark},
    {kZelkovaGroup, L"HIDEMARK", L"\n隐藏隔号:", hideMark},
    {kZelkovaGroup, L"MOVEDIM", L"\n移动标注:", moveDim},
    {kZelkovaGroup, L"EDITDIM", L"\n坐标编辑:", editDim},
    {kZelkovaGroup, L"PERMUTEDIM", L"\n坐标置换:", permuteDim},
    {kZelkovaGroup, L"COORDPARASET", L"\n参数设置:", coordParaSet},
    {kZelkovaGroup, L"ADJUSTANGLE", L"\n坐标标注角度调整:", adjustAngle},
    {kZelkovaGroup, L"DRAWCOORDTABLE", L"\n坐标标注表:", drawCoordTable},
    {kZelkovaGroup, L"tszRedLCoordTable", L"\n红线坐标表:", redLCoordTable},
    {kZelkovaGroup, L"DimPLineCoord", L"\n标注多段线坐标:", dimPLineCoord},
    {kTirelSectionGroup, L"kpxDimRegionLCrood", L"\n沟渠路林坐标标注:", dimRegionLCoord},
    {kTirelSectionGroup, L"FRAMESELECTSAVEAS", L"\n截取区域保存:", frameSelectSaveAs},
    {kSurveyPointGroup, L"DRAWPOINTS", L"\n展点:", drawPointFile},
    {kSurveyPointGroup, L"LABELPOINTS", L"\n点位标注:", labelPointEntities},
    {kSurveyPointGroup, L"POINTTABLE", L"\n界址点成果表:", exportPointTable},
};
constexpr size_t kCommandCount = std::size(kCommands);

// The function registered for command I: its prompt, then its body.
template <size_t I>
void runCommand() {
    acutPrintf(kCommands[I].prompt);
    kCommands[I].body();
}

// Expands the indices 0, 1, 2, ... into the addresses of runCommand<0>, runCommand<1>,
// runCommand<2>, ..., so that entry i of the result runs row i of kCommands.
template <size_t... I>
constexpr std::array<AcRxFunctionPtr, kCommandCount> commandFunctions(std::index_sequence<I...>) {
    return {&runCommand<I>...};
}

constexpr auto kFunctions = commandFunctions(std::make_index_sequence<kCommandCount>());

}  // namespace

// The span views the static table itself, so nothing is copied and the caller has nothing to free.
std::span<const ModuleCommand> moduleCommands() { return kCommands; }

void addModuleCommands() {
    AcEdCommandStack* stack = acedRegCmds();
    if (stack == nullptr) return;
    // Name and function are taken with the same index, so rows can be reordered without a command
    // getting another's body.
    for (size_t i = 0; i < kCommandCount; ++i)
        stack->addCommand(kCommands[i].group, kCommands[i].name, kCommands[i].name,
                          ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, kFunctions[i], nullptr, -1,
                          nullptr, nullptr);
}

void removeModuleCommands() {
    AcEdCommandStack* stack = acedRegCmds();
    if (stack == nullptr) return;
    stack->removeGroup(kZelkovaGroup);
    stack->removeGroup(kTirelSectionGroup);
    stack->removeGroup(kSurveyPointGroup);
}
