// The drawn width of a text, measured on a text entity that never enters the drawing.
#pragma once
#include "db/AcDbObjectId.h"
#include "gi/fonts/StyleFont.h"
#include "win/CString.h"

// The width of the text at the height in the style (width factor 0.85) of the working drawing,
// or 10.0 when it cannot be measured (no working drawing, nothing drawn). Returns 1 when
// measured, else 0. The drawing is not touched, so that nothing is left in it when its current
// layer is locked.
int measureTextWidth(const CString& text, double height, AcDbObjectId styleId, double& width);

// The same measure for a run of texts in one style at one height, from the style's font
// directly: the style is looked up once, and no text entity is made per text.
class TextWidthMeter {
public:
    TextWidthMeter(double height, AcDbObjectId styleId);
    // As measureTextWidth with this height and style.
    int measure(const CString& text, double& width) const;

private:
    double m_height;
    AcDbObjectId m_styleId;
    zk::gi::StyleFont m_font;
};
