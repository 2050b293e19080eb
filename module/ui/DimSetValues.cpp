/*
 * Converts between the annotation settings and the dialog's boxes, then copies a confirmed choice
 * into the settings. The reading functions are pure; the apply functions change the settings
 * passed to them and also write the registry.
 */
#include "module/ui/DimSetValues.h"

#include <cmath>
#include <cwctype>

#include "module/frame/SettingsRegistry.h"
#include "win/NumberText.h"

double shownTextHeight(double textHeight, int scaledHeightFlag) {
    // With the flag set 4 shows as 1500, while 100 stays 100.
    return scaledHeightFlag != 0 && textHeight < 100.0 ? kScaledTextHeight : textHeight;
}

CString heightText(double height) {
    CString text;
    text.Format(L"%G", height);
    return text;
}

double typedTextHeight(const CString& text) {
    const double height = _wtof(text);
    // "3.5abc" reads as 3.5; "abc" and an empty box read as 0 and so give 4.
    return std::isfinite(height) && height > 0.0 && height <= kMaxTextHeight ? height : kFallbackTextHeight;
}

CString typedSeparator(const CString& text) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return L"=";
    const wchar_t first = trimmed[0];
    const bool ascii = first < 0x80;
    // The ASCII test comes first because iswalnum also accepts letters of other scripts, which are
    // allowed here: " : " gives ":", "A:" gives "=".
    if (ascii && (std::iswalnum(static_cast<wint_t>(first)) || first == L'.' || first == L'-' || first == L'+'))
        return L"=";
    return trimmed.Left(1);
}

void fixDecimalPlaces(AnnotationSettings& settings) {
    if (settings.decimalPlaces < 0 || settings.decimalPlaces >= kDecimalChoices) settings.decimalPlaces = 2;
}

void applyChoiceWithoutTexts(const DimSetChoice& choice, AnnotationSettings& settings) {
    settings.textHeight = choice.textHeight;
    settings.colorIndex = choice.colorIndex;
    settings.lineWeight = choice.lineWeight;
    settings.coordSystem = choice.coordSystem;
    settings.coordUnit = choice.coordUnit;
    writeCoordinateSettings(settings);
}

void applyChoice(const DimSetChoice& choice, AnnotationSettings& settings) {
    applyChoiceWithoutTexts(choice, settings);
    settings.separator = choice.separator;
    // A list without a selection reports -1, which must not overwrite the setting.
    if (choice.decimalPlaces >= 0 && choice.decimalPlaces < kDecimalChoices)
        settings.decimalPlaces = choice.decimalPlaces;
}
