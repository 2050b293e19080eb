// What the parameter dialog shows of the annotation settings and how it reads the boxes back.
// Bad input never reaches the settings: each reading has its fallback.
#pragma once
#include "module/frame/AnnotationSettings.h"
#include "win/CString.h"

inline constexpr int kDecimalChoices = 7;          // the list holds "0" to "6"
inline constexpr double kFallbackTextHeight = 4.0;
inline constexpr double kScaledTextHeight = 1500.0;
inline constexpr double kMaxTextHeight = 1.0e6;     // larger heights are typing slips

// The height the box shows: 1500 instead of a height below 100 when the drawing's scaled-height
// flag is set.
double shownTextHeight(double textHeight, int scaledHeightFlag);
// The number as the box shows it ("%G": 4 for 4.0, 2.5 for 2.5).
CString heightText(double height);
// The leading number of the box; 4.0 for no number, 0, a negative or a huge one.
double typedTextHeight(const CString& text);
// The box trimmed: its first character; "=" when empty or when that character would make
// texts unreadable for the commands (a digit, sign, decimal point or letter).
CString typedSeparator(const CString& text);
// decimalPlaces outside the list becomes 2 (also when the dialog is cancelled).
void fixDecimalPlaces(AnnotationSettings& settings);

// What the user confirmed in the dialog.
struct DimSetChoice {
    CString fontName;         // empty when no font is selected
    double textHeight = kFallbackTextHeight;
    CString separator = L"=";
    int coordSystem = kSurveyCoordinates;
    int coordUnit = kMetreUnit;
    int decimalPlaces = -1;   // -1: no entry selected, the setting stays
    int colorIndex = 7;
    int lineWeight = 25;
};

// OK: every setting of the choice, and the convention stored in the registry.
void applyChoice(const DimSetChoice& choice, AnnotationSettings& settings);
// Apply: the same without the separator and the decimals.
void applyChoiceWithoutTexts(const DimSetChoice& choice, AnnotationSettings& settings);
