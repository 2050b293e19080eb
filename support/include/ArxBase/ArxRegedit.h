// The registry as the suite uses it: text values under key paths of the user's settings
// (the host's settings store, see registry/SettingsStore.h), and the host's folder.
#pragma once
#include "ArxBase/SupportClass.h"
#include "win/CString.h"

class ArxRegedit {
    ZK_SUPPORT_CLASS_MEMBERS(ArxRegedit)

    // Nonzero with the value's text when the key holds the value; 0 and an empty text when
    // the key or the value is missing. Key and value names compare without regard to case.
    static int Arx_GetValueToReg(const CString& key, const CString& name, CString& value);
    // Creates the key when needed; nonzero when the value was stored.
    static int Arx_SetValueToReg(const CString& key, const CString& name, const CString& value);
    // The host's installation folder, ending in "/": $ZELKOVA_HOST_DIR, else the installed
    // share folder. Nonzero when the folder exists.
    static int Arx_GetCAD2007Path(CString& folder);
};
