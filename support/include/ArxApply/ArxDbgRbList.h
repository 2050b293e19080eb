// A result-buffer chain held as a list that owns its items.
#pragma once
#include "db/AdsCodes.h"

class ArxDbgRbList {
public:
    ArxDbgRbList() = default;
    // Takes the chain over.
    explicit ArxDbgRbList(resbuf* chain);
    // Copies the whole chain.
    ArxDbgRbList(const ArxDbgRbList& other);
    ArxDbgRbList& operator=(const ArxDbgRbList& other);
    virtual ~ArxDbgRbList();

    bool isEmpty() const { return m_head == nullptr; }
    // The chain itself, still owned by the list.
    resbuf* data() const { return m_head; }
    int length() const;

    void addHead(resbuf* item);
    void addTail(resbuf* item);
    // Replaces the list's items by the chain (the old ones are released).
    void adoptData(resbuf* chain);
    // Hands the chain to the caller; the list is empty afterwards.
    resbuf* orphanData();

    // Unlinks the first or last item and gives it to the caller (null when empty).
    resbuf* detachHead() {
        resbuf* item = m_head;
        if (item == nullptr) return nullptr;
        m_head = item->rbnext;
        item->rbnext = nullptr;
        return item;
    }
    resbuf* detachTail() {
        if (m_head == nullptr) return nullptr;
        resbuf** link = &m_head;
        while ((*link)->rbnext != nullptr) link = &(*link)->rbnext;
        resbuf* item = *link;
        *link = nullptr;
        return item;
    }
    // Unlinks and releases the first or last item.
    void removeHead() { release(detachHead()); }
    void removeTail() { release(detachTail()); }

private:
    static void release(resbuf* item) {
        if (item != nullptr) acutRelRb(item);
    }
    resbuf* m_head = nullptr;
};
