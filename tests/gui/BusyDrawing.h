// A busy drawing for comparing pictures of views, and the comparisons.
#pragma once
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbText.h"

namespace zk::test {

// Overlapping lines, circles, filled texts and dots in several colours, on 100 x 75 units.
inline std::unique_ptr<AcDbDatabase> busyDrawing(int count) {
    zk::db::registerHostClasses();
    auto db = std::make_unique<AcDbDatabase>();
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    std::srand(7);
    auto at = [] { return AcGePoint3d(std::rand() % 1000 / 10.0, std::rand() % 750 / 10.0, 0); };
    for (int i = 0; i < count; ++i) {
        AcDbEntity* e = nullptr;
        switch (i % 4) {
        case 0: e = new AcDbCircle(at(), AcGeVector3d::kZAxis, 0.5 + i % 7); break;
        case 1: e = new AcDbText(at(), L"J12 界址点", AcDbObjectId(), 1.5, 0.3); break;
        case 2: e = new AcDbLine(at(), at()); break;
        default: e = new AcDbCircle(at(), AcGeVector3d::kZAxis, 0.001); break;  // a dot
        }
        e->setColorIndex(static_cast<Adesk::UInt16>(1 + i % 6));
        space->appendAcDbEntity(e);
        e->close();
    }
    space->close();
    return db;
}

inline QImage white(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline int largestDifference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// The share of pixels that differ by more than a quarter of their range in some channel.
inline double differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += largestDifference(a.copy(x, y, 1, 1), b.copy(x, y, 1, 1)) > 64;
    return double(n) / (a.width() * a.height());
}

}  // namespace zk::test
