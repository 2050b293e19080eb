// The module's twenty commands in their two groups, and the survey point commands in a group of
// their own, in the order they are registered. Each command prints its prompt first, then runs
// its body.
#pragma once
#include <span>
#include "base/Adesk.h"

inline constexpr const ACHAR* kZelkovaGroup = L"ZELKOVA";
inline constexpr const ACHAR* kTirelSectionGroup = L"TIRELSECTION";
inline constexpr const ACHAR* kSurveyPointGroup = L"ZELKOVAPOINTS";

struct ModuleCommand {
    const ACHAR* group;
    const ACHAR* name;    // global and local name, used exactly as written
    const ACHAR* prompt;  // printed first
    void (*body)();       // what the command does after its prompt
};

std::span<const ModuleCommand> moduleCommands();

// Adds the commands to the host's command stack, in table order, with the flags
// ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET. Nothing happens without a command stack.
void addModuleCommands();
// Removes the command groups from the command stack.
void removeModuleCommands();

// The command bodies, defined with their features.
void coordDim();           // COORDDIM: the coordinate tool bar
void xyDim();              // XYDIM
void abDim();              // ABDIM
void bxyDim();             // BXYDIM
void babDim();             // BABDIM
void uniteDim();           // UNITEDIM
void dispartDim();         // DISPARTDIM
void shiftDim();           // SHIFTDIM
void showMark();           // SHOWMARK
void hideMark();           // HIDEMARK
void moveDim();            // MOVEDIM
void editDim();            // EDITDIM
void permuteDim();         // PERMUTEDIM
void coordParaSet();       // COORDPARASET
void adjustAngle();        // ADJUSTANGLE
void drawCoordTable();     // DRAWCOORDTABLE
void redLCoordTable();     // tszRedLCoordTable
void dimPLineCoord();      // DimPLineCoord
void dimRegionLCoord();    // kpxDimRegionLCrood
void frameSelectSaveAs();  // FRAMESELECTSAVEAS
void drawPointFile();      // DRAWPOINTS
void labelPointEntities(); // LABELPOINTS
void exportPointTable();   // POINTTABLE
