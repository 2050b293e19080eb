/*
 * Owns a result-buffer chain through its head pointer. Chains passed in are taken over, copies are
 * duplicated in full, and orphanData hands the chain to the caller and leaves the list empty.
 */
#include "ArxApply/ArxDbgRbList.h"

ArxDbgRbList::ArxDbgRbList(resbuf* chain) : m_head(chain) {}

ArxDbgRbList::ArxDbgRbList(const ArxDbgRbList& other) : m_head(other.m_head ? acutDupRb(other.m_head) : nullptr) {}

ArxDbgRbList& ArxDbgRbList::operator=(const ArxDbgRbList& other) {
    if (this != &other) adoptData(other.m_head ? acutDupRb(other.m_head) : nullptr);
    return *this;
}

ArxDbgRbList::~ArxDbgRbList() { release(m_head); }

int ArxDbgRbList::length() const {
    int n = 0;
    for (const resbuf* rb = m_head; rb != nullptr; rb = rb->rbnext) ++n;
    return n;
}

void ArxDbgRbList::addHead(resbuf* item) {
    if (item == nullptr) return;
    // The argument may be a whole chain; its last item is linked to the old head.
    resbuf* last = item;
    while (last->rbnext != nullptr) last = last->rbnext;
    last->rbnext = m_head;
    m_head = item;
}

void ArxDbgRbList::addTail(resbuf* item) {
    if (item == nullptr) return;
    // Pointing at the link, not the item, lets an empty list need no case of its own.
    resbuf** link = &m_head;
    while (*link != nullptr) link = &(*link)->rbnext;
    *link = item;
}

void ArxDbgRbList::adoptData(resbuf* chain) {
    // Adopting the chain already held would release it and keep a dangling head.
    if (chain == m_head) return;
    release(m_head);
    m_head = chain;
}

resbuf* ArxDbgRbList::orphanData() {
    resbuf* chain = m_head;
    m_head = nullptr;
    return chain;
}
