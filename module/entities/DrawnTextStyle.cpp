/*
 * Fills in a missing text height on a copy, leaving the caller's style unchanged.
 */
#include "module/entities/DrawnTextStyle.h"

AcGiTextStyle drawnTextStyle(const AcGiTextStyle& style, double textHeight) {
    AcGiTextStyle drawn = style;
    if (drawn.textSize() <= 0.0) drawn.setTextSize(textHeight);
    return drawn;
}
