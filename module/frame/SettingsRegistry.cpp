/*
 * Loads and stores the two persisted settings as decimal texts, with one helper for each
 * direction.
 */
#include "module/frame/SettingsRegistry.h"

#include "ArxBase/ArxRegedit.h"
#include "win/NumberText.h"

namespace {

int readInt(const wchar_t* name) {
    CString text;
    if (!ArxRegedit::Arx_GetValueToReg(kSuiteRegistryKey, name, text)) return 0;
    // _wtoi stops at the first character that is no digit: "12ab" gives 12, "ab" gives 0.
    return _wtoi(text);
}

void writeInt(const wchar_t* name, int value) {
    CString text;
    text.Format(L"%d", value);
    ArxRegedit::Arx_SetValueToReg(kSuiteRegistryKey, name, text);
}

}  // namespace

// Both fields are overwritten even when the registry holds nothing, so earlier values in settings
// do not survive the call.
void readCoordinateSettings(AnnotationSettings& settings) {
    settings.coordSystem = readInt(L"CoordUCS");
    settings.coordUnit = readInt(L"CoordUNIT");
}

void writeCoordinateSettings(const AnnotationSettings& settings) {
    writeInt(L"CoordUCS", settings.coordSystem);
    writeInt(L"CoordUNIT", settings.coordUnit);
}
