// Automatic label placement on a generated survey site, against the naive placement (every
// label up and to the right), in process.
//
// The site: N points on a grid 40 m apart, each shifted at random by up to 8 m, boundary lines
// half way between the rows and columns (a third of the gaps left open) and a parcel text in every
// fourth cell. Each placement runs on a fresh copy: the points put in, named and annotated
// (labelPoints), the drawing saved as DXF; that is timed. Then every label text (the name and the
// annotation's two texts, taken from its explosion) is checked by its drawn extents: it
// overlaps when it meets a text of another point's labels, a line, a parcel text or another point.
//
//   bench_point_labels [N ...]      default 2500 10000
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbExtents.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/HostClasses.h"
#include "db/SpatialIndex.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPoint.h"
#include "db/entities/AcDbText.h"
#include "dxf/DxfFormat.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/ModuleClasses.h"
#include "module/points/PointLabels.h"

namespace {

using zk::db::Box2;

constexpr double kSpacing = 40.0, kShift = 8.0, kEast = 500000, kNorth = 3400000;

struct Site {
    std::vector<AcGePoint3d> points;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
    std::vector<AcGePoint3d> texts;
};

Site makeSite(int count) {
    Site s;
    std::mt19937 rnd(17);
    std::uniform_real_distribution<double> shift(-kShift, kShift);
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i)
        s.points.push_back({kEast + (i % side) * kSpacing + shift(rnd), kNorth + (i / side) * kSpacing + shift(rnd), 0});
    const int rows = (count + side - 1) / side;
    for (int k = 0; k + 1 < rows; ++k)
        for (int c = 0; c + 1 < side; ++c) {
            const double x = kEast + c * kSpacing, y = kNorth + k * kSpacing;
            if ((c + k) % 3 != 0) s.lines.push_back({{x, y + kSpacing / 2, 0}, {x + kSpacing, y + kSpacing / 2, 0}});
            if ((c + k) % 3 == 1) s.lines.push_back({{x + kSpacing / 2, y, 0}, {x + kSpacing / 2, y + kSpacing, 0}});
            if (c % 2 == 0 && k % 2 == 0) s.texts.push_back({x + kSpacing / 2 - 6, y + kSpacing / 2 + 1, 0});
        }
    return s;
}

void add(AcDbBlockTableRecord* ms, AcDbEntity* e) {
    ms->appendAcDbEntity(e);
    e->close();
}

// A drawing of the site's lines, texts and points; the points to label.
std::unique_ptr<AcDbDatabase> siteDrawing(const Site& site, std::vector<PointToLabel>& labels) {
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
    for (const auto& [a, b] : site.lines) add(ms, new AcDbLine(a, b));
    for (size_t i = 0; i < site.texts.size(); ++i) {
        auto* t = new AcDbText();
        t->setPosition(site.texts[i]);
        t->setHeight(2.5);
        t->setTextString(zk::utf8ToWide("地块" + std::to_string(i)).c_str());
        add(ms, t);
    }
    labels.clear();
    for (size_t i = 0; i < site.points.size(); ++i) {
        add(ms, new AcDbPoint(site.points[i]));
        labels.push_back({site.points[i], zk::utf8ToWide("P" + std::to_string(i + 1)).c_str()});
    }
    ms->close();
    return db;
}

Box2 boxOf(const AcDbEntity* e) {
    AcDbExtents x;
    e->getGeomExtents(x);
    return {x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y};
}

bool meets(const Box2& a, const Box2& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// Lines here run along the axes: one crosses a box when the box's inside holds part of it.
bool crosses(const std::pair<AcGePoint3d, AcGePoint3d>& line, const Box2& b) {
    const auto& [p, q] = line;
    return meets({std::min(p.x, q.x) - 1e-9, std::min(p.y, q.y) - 1e-9, std::max(p.x, q.x) + 1e-9,
                  std::max(p.y, q.y) + 1e-9}, b);
}

// Label texts that meet something other than their own point's labels.
size_t overlapping(AcDbDatabase& db, const Site& site, size_t& texts, size_t (&met)[4]) {
    std::vector<std::pair<Box2, size_t>> labels;  // text box, owning point
    std::vector<Box2> points;
    for (const auto& p : site.points) points.push_back({p.x - 0.5, p.y - 0.5, p.x + 0.5, p.y + 0.5});
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead);
    const size_t first = site.lines.size() + site.texts.size() + site.points.size();
    const std::vector<AcDbObjectId> ids(ms->entityIds().begin(), ms->entityIds().end());
    ms->close();
    std::vector<Box2> parcelTexts;
    for (size_t i = 0; i < ids.size(); ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (i >= site.lines.size() && i < site.lines.size() + site.texts.size()) parcelTexts.push_back(boxOf(e));
        if (i < first) {
            e->close();
            continue;
        }
        // The owner: the nearest point to the text or the annotated point.
        AcGePoint3d at;
        if (auto* a = AcDbCoordinate::cast(e)) a->getNotePoint(at);
        else if (auto* t = AcDbText::cast(e)) at = t->position();
        size_t owner = 0;
        double best = 1e300;
        for (size_t p = 0; p < site.points.size(); ++p) {
            const double d = std::hypot(site.points[p].x - at.x, site.points[p].y - at.y);
            if (d < best) best = d, owner = p;
            if (d < 1e-9) break;
        }
        if (AcDbCoordinate::cast(e)) {
            AcDbVoidPtrArray parts;
            e->explode(parts);
            for (int k = 0; k < parts.length(); ++k) {
                auto* part = static_cast<AcDbEntity*>(parts[k]);
                if (AcDbText::cast(part)) labels.push_back({boxOf(part), owner});
                delete part;
            }
        } else {
            labels.push_back({boxOf(e), owner});
        }
        e->close();
    }
    zk::db::SpatialIndex index;  // keys: label n as n, lines, parcel texts and points after them
    std::vector<std::pair<Box2, zk::db::SpatialIndex::Key>> entries;
    for (size_t n = 0; n < labels.size(); ++n) entries.push_back({labels[n].first, n});
    const size_t lineKey = labels.size(), textKey = lineKey + site.lines.size(), pointKey = textKey + parcelTexts.size();
    for (size_t n = 0; n < site.lines.size(); ++n) {
        const auto& [a, b] = site.lines[n];
        entries.push_back({{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, lineKey + n});
    }
    for (size_t n = 0; n < parcelTexts.size(); ++n) entries.push_back({parcelTexts[n], textKey + n});
    for (size_t n = 0; n < points.size(); ++n) entries.push_back({points[n], pointKey + n});
    index.bulkLoad(entries);
    size_t bad = 0;
    for (size_t n = 0; n < labels.size(); ++n) {
        int what = -1;  // the first kind met: 0 a label, 1 a line, 2 a parcel text, 3 a point
        index.queryIntersecting(labels[n].first, [&](zk::db::SpatialIndex::Key k) {
            if (what >= 0) return;
            const Box2& b = labels[n].first;
            if (k < lineKey) {
                if (labels[k].second != labels[n].second && meets(labels[k].first, b)) what = 0;
            } else if (k < textKey) {
                if (crosses(site.lines[k - lineKey], b)) what = 1;
            } else if (k < pointKey) {
                if (meets(parcelTexts[k - textKey], b)) what = 2;
            } else if (k - pointKey != labels[n].second && meets(points[k - pointKey], b)) {
                what = 3;
            }
        });
        if (what >= 0) ++met[what], ++bad;
    }
    texts = labels.size();
    return bad;
}

void run(int count) {
    const Site site = makeSite(count);
    const std::string path = (std::filesystem::temp_directory_path() / "zk-bench-point-labels.dxf").string();
    double perPoint = 0.0;
    for (LabelPlacement placement : {LabelPlacement::UpRight, LabelPlacement::Automatic}) {
        std::vector<PointToLabel> labels;
        auto db = siteDrawing(site, labels);
        const auto start = std::chrono::steady_clock::now();
        const LabelRun r = labelPoints(labels, true, placement);
        db->saveAs(zk::utf8ToWide(path).c_str(), false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        size_t texts = 0, met[4] = {};
        const size_t bad = overlapping(*db, site, texts, met);
        std::printf("%6d points, %s: label + save %.2f s (%.0f us a point), %zu of %zu label texts overlapping "
                    "(%.2f %%: %zu over labels, %zu lines, %zu texts, %zu points), %zu points reported without a free place\n",
                    count, placement == LabelPlacement::Automatic ? "automatic" : "up-right ", seconds,
                    seconds / count * 1e6, bad, texts, 100.0 * bad / texts, met[0], met[1], met[2], met[3], r.covered);
        perPoint = seconds / count;
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    std::filesystem::remove(path);
    std::printf("       time per point of the automatic placement: %.1f us\n", perPoint * 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    zk::db::registerHostClasses();
    zk::dxf::registerDxfFormat();
    registerModuleClasses(moduleClasses());
    if (argc < 2) {
        run(2500);
        run(10000);
    }
    for (int i = 1; i < argc; ++i) run(std::atoi(argv[i]));
    return 0;
}
