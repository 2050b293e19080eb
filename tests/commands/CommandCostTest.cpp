// A command costs what it touches: the same command visits as many objects (opens, box-query
// hits, objects passed over by whole-drawing walks, as the database counts them) in a drawing
// of 100 entities as in one of 100,000.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "CommandLineFixture.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/entities/AcDbLine.h"

namespace {

// A grid of short lines, one in each 10 x 10 cell from the origin: the cells near the origin
// look the same in every size of drawing.
void fillGrid(AcDbDatabase* db, int side) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            auto* line = new AcDbLine(AcGePoint3d(i * 10 + 1, j * 10 + 1, 0), AcGePoint3d(i * 10 + 6, j * 10 + 4, 0));
            space->appendAcDbEntity(line);
            line->close();
        }
    space->close();
}

class CommandCostTest : public CommandLineFixture {
protected:
    // A new drawing of about that many entities, with one command already run in it (the
    // first query of a drawing may build its spatial index).
    AcDbDatabase* drawing(int entities) {
        AcApDocument* doc = nullptr;
        EXPECT_EQ(acDocManager->newDocument(doc), Acad::eOk);
        fillGrid(doc->database(), static_cast<int>(std::lround(std::sqrt(entities))));
        run("MOVE\nW\n0,0\n20,20\n\n0,0\n0,0\n");
        return doc->database();
    }
    // Objects visited by each script, in order.
    std::vector<std::uint64_t> visits(AcDbDatabase* db, const std::vector<std::string>& scripts) {
        std::vector<std::uint64_t> out;
        for (const auto& script : scripts) {
            const std::uint64_t before = db->objectVisits();
            run(script);
            out.push_back(db->objectVisits() - before);
        }
        return out;
    }
};

TEST_F(CommandCostTest, ACommandVisitsTheSameObjectsInASmallAndALargeDrawing) {
    const std::vector<std::string> scripts = {
        "LINE\n15,15\n35,22\n\n",                         // a new line
        "MOVE\nW\n0,0\n40,40\n\n0,0\n0.5,0\n",            // 16 lines by window
        "COPY\nC\n12,12\n48,48\n\n0,0\n3,3\n\n",          // crossing, then copies
        "ERASE\nW\n20,20\n40,40\n\n",                     // 4 lines
        "U\n",                                           // the erase undone
        "-LAYER\nM\nNEW\n\n",                             // a table, no entities
    };
    const std::vector<std::uint64_t> small = visits(drawing(100), scripts);
    const std::vector<std::uint64_t> large = visits(drawing(100'000), scripts);
    EXPECT_EQ(small, large);
    // The count is real: every command here opens objects, and none of them walks the drawing.
    for (size_t i = 0; i < scripts.size(); ++i) {
        EXPECT_GT(small[i], 0u) << scripts[i];
        EXPECT_LT(small[i], 1000u) << scripts[i];
    }
}

}  // namespace
