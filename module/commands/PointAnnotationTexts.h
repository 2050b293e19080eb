// What a point annotation writes: which values go with which letters and above or below the
// text line, and which single text a side note keeps for the direction of its text line.
#pragma once
#include "module/frame/AnnotationSettings.h"
#include "win/CString.h"

// The kinds of point annotation, one per command.
struct PointAnnotationKind {
    bool worldValues;       // WCS values plus the drawing's base numbers (X, Y), else UCS values (A, B)
    bool sideNote;          // one text only, chosen by the direction of the text line
    bool lettersOptional;   // coordSystem 2 writes the values without letters
};

inline constexpr PointAnnotationKind kXyAnnotation{true, false, true};       // XYDIM
inline constexpr PointAnnotationKind kAbAnnotation{false, false, false};     // ABDIM
inline constexpr PointAnnotationKind kXySideNote{true, true, false};         // BXYDIM
inline constexpr PointAnnotationKind kAbSideNote{false, true, false};        // BABDIM

struct PointTexts {
    CString upper;  // the X or A text, drawn above the text line
    CString lower;  // the Y or B text, drawn below it
};

// The two texts of a point with plane values x and y (base numbers already added), by the
// letters, separator, decimals, convention and unit of the settings.
PointTexts pointAnnotationTexts(const PointAnnotationKind& kind, double x, double y,
                                const AnnotationSettings& settings);

// The direction of a side note's text line for the angle it was dragged to (radians, UCS):
// 1.5707963 up, 3.1415926 left, 4.7123889 down, else 0.0 right. Bounds compare strictly.
double sideNoteDirection(double angle);

// A side note keeps the X (A) text along a vertical text line and the Y (B) text along a
// horizontal one, as its upper text; the lower text becomes empty.
PointTexts sideNoteTexts(const PointTexts& texts, double direction);

// The text whose width sets the length of the text line: the lower one when it has more
// characters, else the upper one.
const CString& longerText(const PointTexts& texts);
