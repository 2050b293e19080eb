// The command line's lines for modal dialogs: while one runs, the editor's input goes to it
// (the headless back end of the window kit), and what the dialog says goes to the transcript.
#pragma once

namespace zk::win {
class DialogLineSource;
}

namespace zk::ed {

// The dialog lines from the editor's input; what a dialog says goes to the transcript.
zk::win::DialogLineSource& editorDialogLines();

// Makes the headless back end, fed by the editor, the window kit's back end.
void useHeadlessDialogs();

}  // namespace zk::ed
