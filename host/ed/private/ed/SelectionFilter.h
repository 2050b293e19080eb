// Filter lists of selections: group codes with values, relational tests, extended-data
// applications and the AND, OR, XOR and NOT groups.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "db/AdsCodes.h"

class AcDbEntity;

namespace zk::ed {

class SelectionFilter {
public:
    // A null list accepts everything; a malformed one (unbalanced or empty groups, NOT with
    // other than one member, XOR with other than two) is not valid().
    explicit SelectionFilter(const resbuf* list);
    ~SelectionFilter();
    SelectionFilter(const SelectionFilter&) = delete;
    SelectionFilter& operator=(const SelectionFilter&) = delete;

    bool valid() const { return m_valid; }
    bool accepts(const AcDbEntity* entity) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
    bool m_valid = true;
};

// The DXF type name of the entity's class (the nearest class that has one).
std::wstring entityTypeName(const AcDbEntity* entity);

}  // namespace zk::ed
