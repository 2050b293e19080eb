/*
 * Adds the program's built-in commands to the command stack under one group. A table pairs each
 * name with its function and flags, and a loop registers the entries one by one. The flags steer
 * the command line later: they decide whether a command may run inside another and whether its
 * changes are gathered in an undo group.
 */
#include "commands/HostCommands.h"
#include "ed/AcEdCommandStack.h"

namespace zk::cmd {

void registerHostCommands() {
    // Every CommandLine constructor calls this function; the flag keeps a second one from adding
    // the commands again.
    static bool done = false;
    if (done) return;
    done = true;
    struct Entry {
        const wchar_t* name;
        AcRxFunctionPtr function;
        Adesk::Int32 flags;
    };
    // SETVAR is transparent but still gets an undo group when run on its own, unlike ZOOM and
    // HELP.
    const Entry commands[] = {
        {L"LINE", cmdLine, ACRX_CMD_MODAL},
        {L"PLINE", cmdPline, ACRX_CMD_MODAL},
        {L"CIRCLE", cmdCircle, ACRX_CMD_MODAL},
        {L"TEXT", cmdText, ACRX_CMD_MODAL},
        {L"ERASE", cmdErase, ACRX_CMD_MODAL},
        {L"MOVE", cmdMove, ACRX_CMD_MODAL},
        {L"COPY", cmdCopy, ACRX_CMD_MODAL},
        {L"ROTATE", cmdRotate, ACRX_CMD_MODAL},
        {L"SCALE", cmdScale, ACRX_CMD_MODAL},
        {L"MIRROR", cmdMirror, ACRX_CMD_MODAL},
        {L"EXPLODE", cmdExplode, ACRX_CMD_MODAL},
        {L"GRIPEDIT", cmdGripEdit, ACRX_CMD_MODAL},
        {L"PEDIT", cmdPedit, ACRX_CMD_MODAL},
        {L"UCS", cmdUcs, ACRX_CMD_MODAL},
        {L"-LAYER", cmdLayer, ACRX_CMD_MODAL},
        {L"SETVAR", cmdSetvar, ACRX_CMD_TRANSPARENT},
        {L"U", cmdU, ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER},
        {L"UNDO", cmdUndo, ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER},
        {L"ZOOM", cmdZoom, ACRX_CMD_TRANSPARENT | ACRX_CMD_NO_UNDO_MARKER},
        {L"NEW", cmdNew, ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER},
        {L"OPEN", cmdOpen, ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER},
        {L"SAVE", cmdSave, ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER},
        {L"SAVEAS", cmdSaveAs, ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER},
        {L"ARX", cmdArx, ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER},
        {L"QUIT", cmdQuit, ACRX_CMD_MODAL | ACRX_CMD_NO_UNDO_MARKER},
        {L"HELP", cmdHelp, ACRX_CMD_TRANSPARENT | ACRX_CMD_NO_UNDO_MARKER},
        {L"?", cmdHelp, ACRX_CMD_TRANSPARENT | ACRX_CMD_NO_UNDO_MARKER},
    };
    // The same name serves as global and local name, so LINE and _LINE reach the same command.
    for (const Entry& c : commands)
        acedRegCmds()->addCommand(ZK_HOST_COMMAND_GROUP, c.name, c.name, c.flags, c.function);
}

}  // namespace zk::cmd
