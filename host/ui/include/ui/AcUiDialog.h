// The host's dialog classes: CAcUiDialog (on CAdUiDialog and CAdUiBaseDialog) adds to CDialog
// the hand-over to the command line: BeginEditorCommand hides the dialog so that the
// command line can ask (acedGetPoint, ...), CompleteEditorCommand or CancelEditorCommand
// brings it back. In a script the lines after the click answer the command line's prompts.
#pragma once
#include <vector>

#include "win/mfc/CDialog.h"

class CAdUiBaseDialog : public CDialog {
public:
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
        : CDialog(templateId, parent) {}
};

class CAdUiDialog : public CAdUiBaseDialog {
public:
    explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
        : CAdUiBaseDialog(templateId, parent, resources) {}
};

class CAcUiDialog : public CAdUiDialog {
public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
        : CAdUiDialog(templateId, parent, resources) {}

    // Hides the dialog and its dialog owners for the command line.
    void BeginEditorCommand();
    // Shows them again (restoreDialogs FALSE: they stay hidden).
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    // The command line's work was cancelled: the dialogs come back as they were.
    void CancelEditorCommand();
    // While the command line has the user.
    bool inEditorCommand() const { return !m_hidden.empty(); }

private:
    void restore();
    std::vector<CWnd*> m_hidden;
};
