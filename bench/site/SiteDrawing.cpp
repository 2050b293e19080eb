/*
 * Builds the drawing that the benchmarks measure, once per entity count, and returns the same
 * database on later calls. A first call adds a text style, then fills model space in one loop
 * while it stays open for write. Positions come from a fixed seed and kinds from the loop index,
 * so the mix does not depend on chance.
 */
#include "SiteDrawing.h"
#include <map>
#include <memory>
#include <random>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbHatch.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/AcDbText.h"

namespace zk::bench {

namespace {

AcDbObjectId addStyle(AcDbDatabase& db) {
    AcDbTextStyleTable* table = nullptr;
    db.getTextStyleTable(table, AcDb::kForWrite);
    auto* rec = new AcDbTextStyleTableRecord();
    rec->setName(L"宋体");
    rec->setFileName(L"simsun.ttc");
    AcDbObjectId id;
    table->add(id, rec);
    rec->close();
    table->close();
    return id;
}

}  // namespace

AcDbDatabase& siteDrawing(int entities) {
    static std::map<int, std::unique_ptr<AcDbDatabase>> made;
    // Indexing inserts a null pointer for a new count, which the next line reads as not built yet.
    std::unique_ptr<AcDbDatabase>& db = made[entities];
    if (db) return *db;
    zk::db::registerHostClasses();
    db = std::make_unique<AcDbDatabase>();
    const AcDbObjectId style = addStyle(*db);
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> px(0, kSiteWidth), py(0, kSiteHeight), step(-20, 20), unit(0, 1);
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < entities; ++i) {
        const double x = px(rng), y = py(rng);
        AcDbEntity* e = nullptr;
        // Every 20 entities repeat the mix: 40 give 24 lines, 6 polylines, 2 circles, 2 arcs, 4
        // texts and 2 hatches.
        const int kind = i % 20;
        if (kind < 12) {
            e = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + step(rng), y + step(rng), 0));
        } else if (kind < 15) {
            auto* pl = new AcDbPolyline();
            // Vertices 1 and 3 carry the bulge, so the segments leaving them are arcs and the
            // other two are straight.
            for (unsigned v = 0; v < 5; ++v)
                pl->addVertexAt(v, AcGePoint2d(x + step(rng), y + step(rng)), v % 2 ? 0.3 : 0.0);
            e = pl;
        } else if (kind < 16) {
            e = new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 1 + 10 * unit(rng));
        } else if (kind < 17) {
            e = new AcDbArc(AcGePoint3d(x, y, 0), 1 + 10 * unit(rng), 6 * unit(rng), 6 * unit(rng));
        } else if (kind < 19) {
            e = new AcDbText(AcGePoint3d(x, y, 0), kind == 17 ? L"J1024 X=3412800.25" : L"某村土地整治项目区", style,
                             2.5, unit(rng));
        } else {
            auto* h = new AcDbHatch();
            h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
            AcGePoint2dArray pts;
            AcGeDoubleArray bulges;
            for (int k = 0; k < 4; ++k) {
                // k from 0 to 3 gives offsets (0,0), (8,0), (8,6), (0,6): a rectangle traced in
                // order.
                pts.append(AcGePoint2d(x + (k == 1 || k == 2 ? 8 : 0), y + (k >= 2 ? 6 : 0)));
                bulges.append(0.0);
            }
            h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, pts, bulges);
            e = h;
        }
        // Colours run 1 to 7; as 7 and 20 share no factor, each kind meets every colour over 140
        // entities.
        e->setColorIndex(static_cast<Adesk::UInt16>(1 + i % 7));
        space->appendAcDbEntity(e);
        e->close();
    }
    space->close();
    return *db;
}

}  // namespace zk::bench
