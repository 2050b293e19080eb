// The module as an MFC extension library: attached when the module is loaded (its resources
// join the resource chain), detached when it is unloaded.
#pragma once
#include "win/WinTypes.h"

// The module's instance handle: the handle a dialog of the module makes current.
HINSTANCE moduleInstance();
