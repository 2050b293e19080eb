// What the survey point commands ask: the labels' question and the points chosen in the drawing.
#pragma once
#include <vector>
#include "ge/AcGePoint3d.h"

// "标注坐标[是<Y>/否<N>]<Y>:": true through annotate for yes or Enter; false when given up.
bool askAnnotate(bool& annotate);

// The points of the chosen POINT entities and polyline vertices, in the order chosen, each
// place once (WCS, z = 0). closed when exactly one polyline was chosen, and it is closed. False when nothing
// fitting was chosen.
bool selectSurveyPoints(std::vector<AcGePoint3d>& points, bool& closed);
