// Points named and labelled in the drawing: each point's name as a text on layer "点号" and,
// when asked, its coordinate annotation, set out where nothing of the drawing covers them.
#pragma once
#include <vector>
#include "ge/AcGePoint3d.h"
#include "win/CString.h"

inline constexpr const wchar_t* kSurveyPointLayer = L"展点";
inline constexpr const wchar_t* kPointNameLayer = L"点号";

struct PointToLabel {
    AcGePoint3d position;  // WCS
    CString name;          // may be empty: then no name text
};

enum class LabelPlacement {
    Automatic,  // side, direction and leader chosen so that the labels cover nothing
    UpRight     // every label up and to the right with the short leader (for comparison)
};

struct LabelRun {
    size_t labelled = 0;  // points that got their labels
    size_t covered = 0;   // of them, labels placed over something for want of a free place
    size_t refused = 0;   // points whose values cannot be written (no annotation)
};

// Labels the points in order, each avoiding the drawing's lines, texts, points and the labels
// placed before it (found through the drawing's spatial index). The annotations carry the texts
// and look of XYDIM: world values plus the drawing's base numbers, the current settings. The
// progress goes to the status-bar meter.
LabelRun labelPoints(const std::vector<PointToLabel>& points, bool annotate,
                     LabelPlacement placement = LabelPlacement::Automatic);
