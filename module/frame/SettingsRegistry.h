// The two annotation settings that persist in the registry: coordSystem as "CoordUCS" and
// coordUnit as "CoordUNIT", decimal texts under the suite's key.
#pragma once
#include "module/frame/AnnotationSettings.h"

// The suite's registry key.
inline constexpr const wchar_t* kSuiteRegistryKey = L"SOFTWARE\\MarbleKit\\Tirel\\V9";

// Reads both values; a missing or unreadable value gives 0, a text that is no number 0 too.
void readCoordinateSettings(AnnotationSettings& settings);
// Writes both values as "%d" texts.
void writeCoordinateSettings(const AnnotationSettings& settings);
