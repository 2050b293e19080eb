// The open selection sets, keyed by the number in their names.
#pragma once
#include <map>
#include "db/AcDbObjectId.h"
#include "db/AdsCodes.h"

namespace zk::ed {

class SelectionSetTable {
public:
    static SelectionSetTable& instance();
    static constexpr size_t kMaxSets = 128;

    // A new set holding ids, named in name; false when kMaxSets sets are open.
    bool create(const AcDbObjectIdArray& ids, ads_name name);
    AcDbObjectIdArray* find(const ads_name name);
    bool free(const ads_name name);
    size_t size() const { return m_sets.size(); }

private:
    std::map<Adesk::LongPtr, AcDbObjectIdArray> m_sets;
    Adesk::LongPtr m_next = 1;
};

}  // namespace zk::ed
