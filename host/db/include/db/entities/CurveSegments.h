// Straight and circular segments handed out by polylines (getLineSegAt, getArcSegAt): plain
// values of their defining points and angles.
#pragma once
#include <cmath>
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcGeLineSeg2d {
public:
    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : mStart(start), mEnd(end) {}
    AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end) {
        mStart = start;
        mEnd = end;
        return *this;
    }
    AcGePoint2d startPoint() const { return mStart; }
    AcGePoint2d endPoint() const { return mEnd; }
    AcGePoint2d midPoint() const { return {(mStart.x + mEnd.x) / 2, (mStart.y + mEnd.y) / 2}; }
    double length() const { return mStart.distanceTo(mEnd); }

private:
    AcGePoint2d mStart, mEnd;
};

class AcGeLineSeg3d {
public:
    AcGeLineSeg3d() = default;
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : mStart(start), mEnd(end) {}
    AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end) {
        mStart = start;
        mEnd = end;
        return *this;
    }
    AcGePoint3d startPoint() const { return mStart; }
    AcGePoint3d endPoint() const { return mEnd; }
    AcGePoint3d midPoint() const { return mStart + (mEnd - mStart) * 0.5; }
    double length() const { return mStart.distanceTo(mEnd); }

private:
    AcGePoint3d mStart, mEnd;
};

// A planar arc from startPoint to endPoint about center; startAng and endAng are the
// directions of those points (counter-clockwise from the x axis, in [0, 2pi)), and
// isClockWise tells which way the arc runs between them.
class AcGeCircArc2d {
public:
    AcGeCircArc2d() = default;
    AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAng, double endAng, bool clockWise,
                  const AcGePoint2d& start, const AcGePoint2d& end)
        : mCenter(center), mRadius(radius), mStartAng(startAng), mEndAng(endAng), mClockWise(clockWise),
          mStart(start), mEnd(end) {}
    AcGePoint2d center() const { return mCenter; }
    double radius() const { return mRadius; }
    double startAng() const { return mStartAng; }
    double endAng() const { return mEndAng; }
    bool isClockWise() const { return mClockWise; }
    AcGePoint2d startPoint() const { return mStart; }
    AcGePoint2d endPoint() const { return mEnd; }

private:
    AcGePoint2d mCenter;
    double mRadius = 0.0, mStartAng = 0.0, mEndAng = 0.0;
    bool mClockWise = false;
    AcGePoint2d mStart, mEnd;
};

// A spatial arc turning counter-clockwise about normal from startAng to endAng, the angles
// measured from refVec.
class AcGeCircArc3d {
public:
    AcGeCircArc3d() = default;
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                  double startAng, double endAng)
        : mCenter(center), mNormal(normal), mRefVec(refVec), mRadius(radius), mStartAng(startAng), mEndAng(endAng) {}
    AcGePoint3d center() const { return mCenter; }
    AcGeVector3d normal() const { return mNormal; }
    AcGeVector3d refVec() const { return mRefVec; }
    double radius() const { return mRadius; }
    double startAng() const { return mStartAng; }
    double endAng() const { return mEndAng; }
    AcGePoint3d evalPoint(double angle) const {
        AcGeVector3d u = mRefVec.normal(), v = mNormal.normal().crossProduct(u);
        return mCenter + u * (mRadius * std::cos(angle)) + v * (mRadius * std::sin(angle));
    }
    AcGePoint3d startPoint() const { return evalPoint(mStartAng); }
    AcGePoint3d endPoint() const { return evalPoint(mEndAng); }

private:
    AcGePoint3d mCenter;
    AcGeVector3d mNormal{0.0, 0.0, 1.0}, mRefVec{1.0, 0.0, 0.0};
    double mRadius = 0.0, mStartAng = 0.0, mEndAng = 0.0;
};
