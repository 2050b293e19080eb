// The text styles of annotations and tables in the working database: found or made with the
// annotation settings' height, refitted with a font and a fixed height.
#pragma once
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectId.h"
#include "gi/AcGiTextStyle.h"
#include "win/CString.h"

// The font file a new annotation or table style is made with.
inline constexpr const wchar_t* kNewStyleFont = L"txt.shx";

// Finds the style or makes it (font file "txt.shx", fixed height textHeight of the settings,
// width factor 0.8). 1 with the style's id when it exists afterwards, else 0 and nothing said.
int ensureTextStyle(const CString& styleName, AcDbObjectId& styleId);
// Makes the style with this font and fixed height, or gives the existing one this font and
// fixed height (its width factor stays). A name holding ".SHX" (in any case) is a shape font
// file, any other a TrueType typeface; an empty name keeps the style's font (a new style
// takes "txt.shx"). Failures change nothing and say nothing.
void updateTextStyle(const CString& styleName, const CString& fontName, double height);
// Finds the style or makes it with the TrueType face "仿宋_GB2312" (character set 134, pitch
// and family 49), width factor 1 and no fixed height; an existing style stays as it is. 1 with
// the style's id, else 0.
int ensureFangSongStyle(const CString& styleName, AcDbObjectId& styleId);
// Sets the style's fixed text height; nothing is said when the style cannot be opened.
void setTextStyleHeight(AcDbObjectId styleId, double height);
// The style of that name in the drawing; false when the drawing has none.
bool findTextStyle(AcDbDatabase* db, const CString& styleName, AcDbObjectId& styleId);

// A drawing's style of some name, with the style as drawn.
struct DrawingTextStyle {
    bool found = false;
    AcDbObjectId id;
    AcGiTextStyle style;
};
// The style of that name in the drawing (not found without a drawing). The last answer is kept
// while the drawing, its records' names and its changes stay: reading a drawing asks for the
// style of every annotation it holds.
const DrawingTextStyle& drawingTextStyle(AcDbDatabase* db, const CString& styleName);
// The same taken into an entity's fields: found 1 with the id and the style, else 0 with the id
// and the style left as they were.
void takeDrawingTextStyle(AcDbDatabase* db, const CString& styleName, int& found, AcDbObjectId& id,
                          AcGiTextStyle& style);
