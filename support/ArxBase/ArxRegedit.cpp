/*
 * Reads and writes string values in the settings store and reports the host program's folder.
 */
#include "ArxBase/ArxRegedit.h"
#include <cstdlib>
#include <filesystem>
#include <string>
#include "base/Utf.h"
#include "registry/SettingsStore.h"

ZK_SUPPORT_CLASS_DEFINE(ArxRegedit)

int ArxRegedit::Arx_GetValueToReg(const CString& key, const CString& name, CString& value) {
    std::wstring text;
    if (!zk::registry::SettingsStore::current().getValue(key.str(), name.str(), text)) {
        // A failed lookup empties the output rather than leaving the caller's old text.
        value.Empty();
        return 0;
    }
    value = text;
    return 1;
}

int ArxRegedit::Arx_SetValueToReg(const CString& key, const CString& name, const CString& value) {
    return zk::registry::SettingsStore::current().setValue(key.str(), name.str(), value.str()) ? 1 : 0;
}

int ArxRegedit::Arx_GetCAD2007Path(CString& folder) {
    const char* env = std::getenv("ZELKOVA_HOST_DIR");
    // An unset or empty variable falls back to the built-in folder.
    std::string dir = env && *env ? env : ZK_SHARE_DIR;
    if (!dir.ends_with('/')) dir += '/';
    folder = zk::utf8ToWide(dir);
    std::error_code ec;
    // folder is filled in even when no such directory exists; the result alone tells the
    // difference.
    return std::filesystem::is_directory(dir, ec) ? 1 : 0;
}
