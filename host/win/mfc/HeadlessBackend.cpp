/*
 * Drives modal dialogs from a source of script lines instead of a screen. Each turn of the loop
 * dispatches posted messages, takes one input, runs it, dispatches again and fires the timers.
 */
#include "win/mfc/HeadlessBackend.h"

#include "win/mfc/CDialog.h"
#include "win/mfc/Window.h"

namespace zk::win {

void fireTimers() {
    // Walks a copy, so handlers may set or kill timers meanwhile. The interval is ignored: every
    // timer in the copy whose window still lives fires once.
    for (const TimerEntry& t : runningTimers())
        if (isWindow(t.wnd)) sendMessage(t.wnd, WM_TIMER, t.id);
}

void HeadlessBackend::runModalLoop(CDialog& dialog) {
    auto open = [&dialog] { return !dialog.modalEnded() && isWindow(dialog.m_hWnd); };
    while (open()) {
        dispatchPostedMessages();
        // A posted message may have ended the dialog, and then no input may be consumed.
        if (!open()) break;
        const DialogInput in = m_source.next(L"\n[" + dialog.m_hWnd->text + L"] ");
        switch (in.kind) {
        case DialogInput::Kind::kLine:
            runDialogLine(dialog, in.text, m_source);
            break;
        case DialogInput::Kind::kCancel:
            runDialogLine(dialog, L"@cancel", m_source);
            break;
        case DialogInput::Kind::kEnd:
            // The end of the input cancels the dialog, also one that refuses Esc.
            runDialogLine(dialog, L"@cancel", m_source);
            if (open()) dialog.EndDialog(IDCANCEL);
            break;
        }
        dispatchPostedMessages();
        if (open()) fireTimers();
    }
}

int HeadlessBackend::messageBox(std::wstring_view text, std::wstring_view caption, UINT type) {
    m_source.print(L"\n" + std::wstring(text));
    // Nobody is asked: a Yes/No box answers Yes, all others OK.
    return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
}

}  // namespace zk::win
