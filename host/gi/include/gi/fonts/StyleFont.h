// The font a text style asks for, and the measured extents of a text in it.
#pragma once
#include <string>

namespace zk::gi {

// What a text style record names: a font file and big-font file (SHX or
// TrueType file names, as stored in the drawing) and/or a TrueType typeface
// with the platform's LOGFONT-like attributes.
struct StyleFont {
    std::wstring fontFile;
    std::wstring bigFontFile;
    std::wstring typeface;
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;
    bool operator==(const StyleFont&) const = default;
};

// The font of texts drawn without a text style: the platform's default "txt.shx".
inline StyleFont defaultTextFont() {
    StyleFont font;
    font.fontFile = L"txt.shx";
    return font;
}

// Drawing units; origin at the baseline-left of the text, before rotation.
struct TextExtents {
    double width = 0;    // pen advance of the whole text
    double ascent = 0;   // greatest ascender of the faces used (positive)
    double descent = 0;  // greatest descender of the faces used (positive)
    double minX = 0, minY = 0, maxX = 0, maxY = 0;  // union of the glyphs' ink boxes
};

}  // namespace zk::gi
