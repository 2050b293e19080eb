// The places a point's labels can take and what covers them: boxes and segments in the plane
// (WCS), the candidates around a point in order of preference, and the cost of a candidate as
// the area of it that obstacles cover.
#pragma once
#include <vector>
#include "db/SpatialIndex.h"

struct LabelSegment {
    double x1, y1, x2, y2;
};

// What lies near a point: boxes (texts, labels, points) and segments (lines, leaders) that a
// label must not cover, and the room around other points that their own labels need.
struct LabelObstacles {
    std::vector<zk::db::Box2> boxes;
    std::vector<LabelSegment> segments;
    std::vector<zk::db::Box2> pointRooms;
};

// One way to set out a coordinate annotation: the knee and end of its text line, the box of
// its two texts, and its leader from the point to the knee.
struct AnnotationCandidate {
    double kneeX, kneeY, endX, endY;
    zk::db::Box2 textBox;
    LabelSegment leader;
};

// The sizes of a label: text height, the gap between texts and text line, the text line's width.
struct AnnotationSize {
    double height;
    double gap;
    double width;
};

// Up-right first, then up-left, down-right, down-left, each with a short, a middle and a long
// leader (2, 3.5 and 5 text heights), then a shorter and a longer one (1.2 and 7), each of
// these at 45, 65, 25, 80 and 10 degrees. The text box keeps a little room around the texts.
std::vector<AnnotationCandidate> annotationCandidates(double x, double y, const AnnotationSize& size);

// The boxes of a name text of this width and height beside the point: right, left, above,
// below, then the four corners.
std::vector<zk::db::Box2> nameCandidates(double x, double y, double width, double height);

// The box grown by d on every side.
zk::db::Box2 grown(const zk::db::Box2& box, double d);

// The box around every candidate of a point: where its obstacles are looked for.
zk::db::Box2 candidateWindow(double x, double y, const AnnotationSize& size, double nameWidth);

// How much of the box the obstacles cover: the overlapping area of boxes plus, for each
// segment, its length inside the box times the box's height.
double coveredArea(const zk::db::Box2& box, const LabelObstacles& obstacles);
// The same for a leader: the length of it that obstacle boxes cover, times the weight.
double coveredLength(const LabelSegment& leader, const LabelObstacles& obstacles, double weight);

// The number of obstacle segments the leader crosses away from its point (its first tenth is
// left out: lines through the point itself are no crossing).
int leaderCrossings(const LabelSegment& leader, const LabelObstacles& obstacles);

// How much of the room around other points the box takes (overlapping area).
double crowding(const zk::db::Box2& box, const LabelObstacles& obstacles);

// The first candidate with the least cost (costs compared with a small tolerance).
size_t cheapestCandidate(const std::vector<double>& costs);
