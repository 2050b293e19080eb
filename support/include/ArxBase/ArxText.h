// Text styles and single-line texts.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "win/CString.h"

class AcGiTextStyle;

class ArxText {
    ZK_SUPPORT_CLASS_MEMBERS(ArxText)

    // Justification codes of Arx_CreateText: the point is the text's baseline start, or the
    // point of its box that the code names (as a multiline text's attachment).
    enum Justify {
        kBaseLeft = 0,
        kTopLeft = 1, kTopCenter = 2, kTopRight = 3,
        kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
        kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9
    };

    // The drawing style of a text style record (fonts, size, width factor, slant); nonzero
    // when the id names a text style.
    static int Arx_getTextStyleFromId(AcGiTextStyle& style, AcDbObjectId id);
    // Nonzero with the id when the working drawing has a text style of that name.
    static int Arx_GetTextStyle(const CString& name, AcDbObjectId& id);
    // The style's TrueType typeface, else its font file; nonzero when the style exists.
    static int Arx_GetTextStyleFontName(const CString& name, CString& font);
    // A text in model space at the point (WCS) with height, rotation (radians), a
    // justification code (see Justify; other codes count as kBaseLeft), colour index (256 by
    // layer, 0 by block) and text style (null: the current one); a height of 0 or less takes
    // the drawing's TEXTSIZE. Nonzero with the new text's id.
    static int Arx_CreateText(const AcGePoint3d& point, const CString& text, double height, double rotation,
                              int justify, int colorIndex, AcDbObjectId styleId, AcDbObjectId& id);
};
