// TEXT: lines of text from a start point, with height and rotation, until an empty line.
#include <cmath>
#include <string>
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/entities/AcDbText.h"
#include "db/entities/Ocs.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedUcs.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"
#include "ge/AcGeAds.h"
#include "ed/InputParse.h"

namespace zk::cmd {
namespace {

// Empty when the style record cannot be opened.
std::wstring styleName(AcDbObjectId id) {
    AcDbTextStyleTableRecord* rec = nullptr;
    std::wstring name;
    if (acdbOpenObject(rec, id, AcDb::kForRead) == Acad::eOk) {
        name = rec->name();
        rec->close();
    }
    return name;
}

}  // namespace

void cmdText() {
    AcDbDatabase* db = currentDatabase();
    if (db == nullptr) return;
    double height = db->textsize();
    acutPrintf(L"\n当前文字样式: \"%s\"  文字高度: %s", styleName(db->textstyle()).c_str(),
               zk::ed::formatShownNumber(height).c_str());
    ads_point start;
    if (acedGetPoint(nullptr, L"\n指定文字的起点: ", start) != RTNORM) return;
    const std::wstring prompt = L"\n指定高度 <" + zk::ed::formatShownNumber(height) + L">: ";
    // Zero and negative heights are turned away by the prompt itself; Enter gives RTNONE and
    // leaves the shown default in height.
    acedInitGet(RSG_NOZERO | RSG_NONEG);
    int rc = acedGetDist(start, prompt.c_str(), &height);
    if (rc != RTNORM && rc != RTNONE) return;
    double rotation = 0.0;
    rc = acedGetAngle(start, L"\n指定文字的旋转角度 <0>: ", &rotation);
    if (rc == RTNONE) rotation = 0.0;
    else if (rc != RTNORM) return;
    // Stored only after both prompts are answered, so a cancel leaves the drawing's text size
    // alone. The next TEXT then offers this height.
    db->setTextsize(height);

    AcGeVector3d normal = ucsNormal();
    ads_point zero = {0, 0, 0}, along = {std::cos(rotation), std::sin(rotation), 0};
    // The rotation was given in the current UCS, but the text stores its angle in the object
    // coordinates of its normal. A unit vector along the baseline is taken to world and measured
    // there.
    double angle = zk::db::ocsAngle(normal, worldVector(zero, along));
    // Each further line starts below the one before, as typed lines do on the platform.
    AcGePoint3d at = asPnt3d(start);
    // Perpendicular to the baseline, 5/3 of the height long, in UCS. With height 3 it is (0, -5,
    // 0) at rotation 0 and (5, 0, 0) at 90 degrees.
    AcGeVector3d down(std::sin(rotation) * height * 5.0 / 3.0, -std::cos(rotation) * height * 5.0 / 3.0, 0.0);
    for (;;) {
        std::wstring text;
        // Each line is its own entity, appended as soon as it is typed, so stopping here keeps the
        // earlier ones.
        if (zk::ed::getString(1, L"\n输入文字: ", text) != RTNORM || text.empty()) return;
        ads_point p;
        toAds(at, p);
        // The running point stays in UCS, where the step was computed, and is converted to world
        // for each entity.
        auto* t = new AcDbText(worldPoint(p), text.c_str(), db->textstyle(), height, angle);
        t->setNormal(normal);
        appendEntity(t);
        at += down;
    }
}

}  // namespace zk::cmd
