// The host's main frame window, which holds the command line and the modules' control bars.
#pragma once
#include "win/mfc/CFrameWnd.h"

// Made on first use; lives until the process ends.
CMDIFrameWnd* acedGetAcadFrame();

// The docked command line window, a child of the main frame (made with it).
CWnd* acedGetAcadDockCmdLine();
