// Sending text to the command line of the current document.
#pragma once
#include "ArxBase/SupportClass.h"
#include "win/CString.h"

class ArxShell {
    ZK_SUPPORT_CLASS_MEMBERS(ArxShell)

    // Queues the text to the current document's command line as if typed, after input
    // already queued (the document manager's sendStringToExecute): each blank or line end is
    // an Enter, a Ctrl-C character is Esc, so "COORDPARASET " runs that command when the host
    // next reads its command line. Nonzero when the text was queued; 0 without a document.
    static int Arx_sendCommandToAutoCAD(const CString& text);
};
