// The host's main frame window, which holds the command line and the modules' control bars.
#pragma once
#include "win/mfc/CFrameWnd.h"

// Made on first use; lives until the process ends.
CMDIFrameWnd* acedGetAcadFrame();
