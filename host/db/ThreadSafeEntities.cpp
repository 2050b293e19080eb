/*
 * Decides whether an entity may be drawn away from the main thread, and does lazy work before
 * threads start. Plain host classes are accepted outright, while other classes need an entry with
 * a function that judges the single entity. The list of entries has no lock, so it must not change
 * while threads read it.
 */
#include "db/ThreadSafeEntities.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHatch.h"
#include "db/AcDbLine.h"
#include "db/AcDbPoint.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbSymbolTables.h"
#include "db/AcDbText.h"
#include "db/DbStub.h"

namespace zk::db {

namespace {

// Changed only while no threads measure or draw; read by them.
std::vector<std::pair<const AcRxClass*, ReadyOnAnyThread>>& allowedClasses() {
    static std::vector<std::pair<const AcRxClass*, ReadyOnAnyThread>> allowed;
    return allowed;
}

// The host's plain classes, their descriptions made once (before threads share them: see
// prepareForThreads).
const std::array<const AcRxClass*, 7>& plainClasses() {
    static const std::array<const AcRxClass*, 7> classes = {AcDbLine::desc(),   AcDbText::desc(),  AcDbPolyline::desc(),
                                                            AcDbCircle::desc(), AcDbArc::desc(),   AcDbPoint::desc(),
                                                            AcDbHatch::desc()};
    return classes;
}

}  // namespace

bool drawsOnAnyThread(const AcDbEntity* entity) {
    if (entity == nullptr) return false;
    // The exact class is compared, so a class derived from AcDbLine does not pass as a line and
    // needs its own entry.
    const AcRxClass* c = entity->isA();
    for (const AcRxClass* plain : plainClasses())
        if (c == plain) return true;
    for (const auto& [cls, ready] : allowedClasses())
        if (cls == c) return ready(entity);
    return false;
}

void allowOnAnyThread(const AcRxClass* cls, ReadyOnAnyThread ready) {
    if (cls == nullptr || ready == nullptr) return;
    // Removing an earlier entry first keeps one entry for a class, with the latest function.
    withdrawFromAnyThread(cls);
    allowedClasses().emplace_back(cls, ready);
}

void withdrawFromAnyThread(const AcRxClass* cls) {
    auto& allowed = allowedClasses();
    allowed.erase(std::remove_if(allowed.begin(), allowed.end(), [cls](const auto& a) { return a.first == cls; }),
                  allowed.end());
}

// Returns the number of styles seen, to be passed as fromStyle next time: after a return of 5, a
// table grown to 7 has just records 5 and 6 visited. Without a style table the value comes back
// unchanged.
std::size_t prepareForThreads(const AcDbDatabase& db, std::size_t fromStyle) {
    plainClasses();
    const Stub* table = db.textStyleTableId().stub();
    const auto* styles = table ? AcDbTextStyleTable::cast(table->obj) : nullptr;
    if (styles == nullptr) return fromStyle;
    const auto& ids = styles->recordIds();
    // A table shorter than the mark cannot be the one counted before, so it is gone through from
    // the start.
    if (fromStyle > ids.size()) fromStyle = 0;
    for (std::size_t i = fromStyle; i < ids.size(); ++i)
        if (const auto* rec = ids[i].stub() ? AcDbTextStyleTableRecord::cast(ids[i].stub()->obj) : nullptr)
            rec->typefaceText();
    return ids.size();
}

}  // namespace zk::db
