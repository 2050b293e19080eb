// Survey point files: the field exchange form "点名,编码,Y(东),X(北),H" (one point a line, the
// code may be empty, H optional) and CSV files whose first line names the columns, in Chinese or
// English. UTF-8 (with or without a byte-order mark) or GBK, told apart by the bytes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct SurveyPoint {
    std::string name;  // UTF-8
    std::string code;  // UTF-8, may be empty
    double east = 0.0;
    double north = 0.0;
    double height = 0.0;
    bool hasHeight = false;
    int line = 0;  // line number in the file, from 1
};

// A line that was skipped, and why.
struct PointFileProblem {
    int line = 0;
    std::string message;  // UTF-8, Chinese, e.g. "坐标不是数字"
};

struct PointFileContents {
    std::vector<SurveyPoint> points;
    std::vector<PointFileProblem> problems;
    bool gbk = false;     // the bytes were read as GBK
    bool header = false;  // the first line named the columns
};

// The points of the file's bytes. Empty lines are passed over; a line that does not hold a
// point (too few fields, a coordinate that is not a finite number, no name) is reported and
// skipped, never guessed.
PointFileContents parsePointFile(std::string_view bytes);

// Reads and parses the file. False with a message (UTF-8) when it cannot be read or holds no
// point at all; the problems of single lines are in the contents.
bool readPointFile(const std::string& path, PointFileContents& contents, std::string& error);
