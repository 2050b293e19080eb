// Sending text to the command line of the current document.
#pragma once
#include "ArxBase/SupportClass.h"
#include "win/CString.h"

class ArxShell {
    ZK_SUPPORT_CLASS_MEMBERS(ArxShell)

    // Queues the text to the command line as if typed, after input already queued: each line
    // break ends a line (as Enter does), and a rest without one is a line too. At the command
    // prompt a blank ends the command name, so "COORDPARASET " runs that command. The
    // command runs when the host next reads its command line. Nonzero when there was text.
    static int Arx_sendCommandToAutoCAD(const CString& text);
};
