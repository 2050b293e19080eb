/*
 * Walks a fixed list of id and entity pairs in either direction, starting on an entry that is not
 * erased and skipping erased ones later on request. The list is taken at construction, and
 * afterwards only m_pos changes. A position outside the list, such as -1 or the list size, means
 * the walk is over, and the accessors then return null values.
 */
#include "db/entities/AcDbObjectIterator.h"

AcDbObjectIterator::AcDbObjectIterator(std::vector<std::pair<AcDbObjectId, AcDbEntity*>> items)
    : m_items(std::move(items)) {
    start();
}

bool AcDbObjectIterator::erasedAt(long i) const { return m_items[static_cast<size_t>(i)].first.isErased(); }

void AcDbObjectIterator::start(bool atEnd) {
    const long n = static_cast<long>(m_items.size());
    m_pos = atEnd ? n - 1 : 0;
    if (atEnd) {
        while (m_pos >= 0 && erasedAt(m_pos)) --m_pos;
    } else {
        while (m_pos < n && erasedAt(m_pos)) ++m_pos;
    }
}

bool AcDbObjectIterator::done() const { return m_pos < 0 || m_pos >= static_cast<long>(m_items.size()); }

void AcDbObjectIterator::step(bool backwards, bool skipErasedObjects) {
    const long n = static_cast<long>(m_items.size());
    do {
        // Moves at least once, then carries on over erased entries. With the middle of three items
        // erased, forward steps take the position from 0 to 2 to 3.
        m_pos += backwards ? -1 : 1;
    } while (skipErasedObjects && m_pos >= 0 && m_pos < n && erasedAt(m_pos));
}

AcDbObjectId AcDbObjectIterator::objectId() const {
    return done() ? AcDbObjectId::kNull : m_items[static_cast<size_t>(m_pos)].first;
}

AcDbEntity* AcDbObjectIterator::entity() const {
    return done() ? nullptr : m_items[static_cast<size_t>(m_pos)].second;
}

void AcDbObjectIterator::setPosition(AcDbObjectId id) {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].first == id) {
            // An erased entry can be selected here, while an id that is not found leaves the
            // position unchanged.
            m_pos = static_cast<long>(i);
            return;
        }
}

void AcDbObjectIterator::setPosition(AcDbEntity* entity) {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].second == entity) {
            m_pos = static_cast<long>(i);
            return;
        }
}
