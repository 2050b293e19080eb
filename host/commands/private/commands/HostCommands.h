// The host's own commands, registered in the group "ZELKOVA_HOST" of the command stack.
#pragma once

namespace zk::cmd {

#define ZK_HOST_COMMAND_GROUP L"ZELKOVA_HOST"

// Adds every host command to the command stack (once).
void registerHostCommands();

// Drawing.
void cmdLine();
void cmdPline();
void cmdCircle();
void cmdText();
// Editing.
void cmdErase();
void cmdMove();
void cmdCopy();
void cmdRotate();
void cmdScale();
void cmdMirror();
void cmdExplode();
void cmdGripEdit();
void cmdPedit();
// Settings.
void cmdUcs();
void cmdLayer();
void cmdSetvar();
// Undo and view.
void cmdU();
void cmdUndo();
void cmdZoom();
// Files, modules and the session.
void cmdNew();
void cmdOpen();
void cmdSave();
void cmdSaveAs();
void cmdArx();
void cmdQuit();
void cmdHelp();

// The registered commands, group by group, the most recently added group first.
void listRegisteredCommands();

// SETVAR's question for one variable (also when a variable's name is typed as a command).
void askSystemVariable(const wchar_t* name);

}  // namespace zk::cmd
