/*
 * Decides the wording and layout of a point annotation without touching the drawing. The texts are
 * built as a pair first; for a side note the dragged angle is then snapped by sideNoteDirection,
 * and sideNoteTexts uses that result to pick one of the pair.
 */
#include "module/commands/PointAnnotationTexts.h"

#include "module/frame/CoordinateText.h"

namespace {

// sideNoteTexts compares directions with == against these, so it needs a value straight from
// sideNoteDirection, not a recomputed angle.
constexpr double kUp = 1.5707963;
constexpr double kLeft = 3.1415926;
constexpr double kDown = 4.7123889;

}  // namespace

PointTexts pointAnnotationTexts(const PointAnnotationKind& kind, double x, double y,
                                const AnnotationSettings& settings) {
    if (kind.lettersOptional && settings.coordSystem == kNoAxisLetters)
        return {formatCoordinateText(0, y, settings), formatCoordinateText(0, x, settings)};
    const wchar_t upperLetter = kind.worldValues ? L'X' : L'A';
    const wchar_t lowerLetter = kind.worldValues ? L'Y' : L'B';
    // Survey coordinates put the upper letter to the y value; every other convention to x.
    const bool survey = settings.coordSystem == kSurveyCoordinates;
    // With x = 100 and y = 200, survey coordinates write 200 after the upper letter and 100 after
    // the lower one.
    return {formatCoordinateText(upperLetter, survey ? y : x, settings),
            formatCoordinateText(lowerLetter, survey ? x : y, settings)};
}

double sideNoteDirection(double angle) {
    if (angle > 0.78539815 && angle < 2.35619445) return kUp;
    if (angle > 2.35619445 && angle < 3.92699075) return kLeft;
    if (angle > 3.92699075 && angle < 5.49778705) return kDown;
    return 0.0;
}

PointTexts sideNoteTexts(const PointTexts& texts, double direction) {
    const bool vertical = direction == kUp || direction == kDown;
    return {vertical ? texts.upper : texts.lower, CString()};
}

// Returns a reference into the argument, so the PointTexts must outlive its use.
const CString& longerText(const PointTexts& texts) {
    return texts.lower.GetLength() > texts.upper.GetLength() ? texts.lower : texts.upper;
}
