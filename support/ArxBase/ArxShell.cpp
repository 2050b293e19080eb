/*
 * Sends text to the current document's command line; no document, empty text or a failed send
 * gives 0.
 */
#include "ArxBase/ArxShell.h"
#include "ap/AcApDocManager.h"

ZK_SUPPORT_CLASS_DEFINE(ArxShell)

int ArxShell::Arx_sendCommandToAutoCAD(const CString& text) {
    AcApDocument* doc = acDocManager->curDocument();
    if (doc == nullptr || text.IsEmpty()) return 0;
    return acDocManager->sendStringToExecute(doc, text) == Acad::eOk ? 1 : 0;
}
