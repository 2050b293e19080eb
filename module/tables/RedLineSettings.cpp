/*
 * Loads the dialog's starting values from the registry and stores what the user settled on. The
 * read functions replace an empty height or row count with its default, while the take functions
 * turn an entry into a usable number, write it and return it, so the next dialog starts from the
 * last values drawn with.
 */
#include "module/tables/RedLineSettings.h"

#include <algorithm>

#include "ArxBase/ArxRegedit.h"
#include "module/frame/SettingsRegistry.h"
#include "win/NumberText.h"

namespace {

constexpr const wchar_t* kTextHeightValue = L"RedLCoordTH";
constexpr const wchar_t* kRowsValue = L"RedLCoordRec";
constexpr const wchar_t* kWorkbookFolderValue = L"RedLCoordBookDir";

// The stored text, or the default written and given when the value is empty.
CString readOrCreate(const wchar_t* name, const wchar_t* fallback) {
    CString text;
    ArxRegedit::Arx_GetValueToReg(kSuiteRegistryKey, name, text);
    if (!text.IsEmpty()) return text;
    ArxRegedit::Arx_SetValueToReg(kSuiteRegistryKey, name, fallback);
    return fallback;
}

}  // namespace

// No range check here: a stored "0" is shown as 0, and the lower limit applies in
// takeRedLineTextHeight.
double readRedLineTextHeight() { return _wtof(readOrCreate(kTextHeightValue, L"4.0")); }

int readRedLineRowsPerSection() { return _wtoi(readOrCreate(kRowsValue, L"20")); }

double takeRedLineTextHeight(double entered) {
    const double height = entered < 0.0001 ? 4.0 : entered;
    CString text;
    // Six significant digits are stored, so 2.1234567 is kept as 2.12346 while the caller gets the
    // full value.
    text.Format(L"%G", height);
    ArxRegedit::Arx_SetValueToReg(kSuiteRegistryKey, kTextHeightValue, text);
    return height;
}

int takeRedLineRowsPerSection(double entered) {
    // Held below the int range before the cast: one section holds them all anyway.
    const int rows = entered >= 1.0 ? static_cast<int>(std::min(entered, 1e9)) : 20;
    CString text;
    text.Format(L"%d", rows);
    ArxRegedit::Arx_SetValueToReg(kSuiteRegistryKey, kRowsValue, text);
    return rows;
}

CString readRedLineWorkbookFolder() {
    CString folder;
    ArxRegedit::Arx_GetValueToReg(kSuiteRegistryKey, kWorkbookFolderValue, folder);
    // A setting of blanks alone thus counts as not set.
    return folder.Trim();
}
