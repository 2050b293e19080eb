// Start-up of the host's dialog kit (the CAcUi classes) for a module.
#pragma once

// Puts the kit's own resources on the resource chain, so that the kit's dialogs and controls
// find them while a module uses them. A module calls it once it is attached; later calls
// change nothing.
void InitAcUiDLL();
