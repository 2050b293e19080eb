// The drawing's locked layers unlocked for a scope and locked again after it, so that the
// extraction's own entities on them can be made, changed and erased.
#pragma once
#include <vector>
#include "db/AcDbObjectId.h"

class AcDbDatabase;

class UnlockedLayers {
public:
    explicit UnlockedLayers(AcDbDatabase* db);
    ~UnlockedLayers();
    UnlockedLayers(const UnlockedLayers&) = delete;
    UnlockedLayers& operator=(const UnlockedLayers&) = delete;

private:
    std::vector<AcDbObjectId> m_locked;
};
