/*
 * Finds the handler entry for a message by searching a class's map and then its base maps, so a
 * derived class's entry wins.
 */
#include "win/mfc/MessageMap.h"

#include "win/mfc/CCmdTarget.h"

namespace zk::win {

const MessageMapEntry* findEntry(const MessageMap* map, UINT message, UINT code, UINT id) {
    const bool byControl = message == WM_COMMAND || message == WM_NOTIFY;
    for (; map != nullptr; map = map->base ? map->base() : nullptr) {
        // A null handler marks the end of a table.
        for (const MessageMapEntry* e = map->entries; e->handler != nullptr; ++e) {
            if (e->message != message) continue;
            if (message == WM_REFLECT_BASE + WM_COMMAND && e->code != code) continue;
            // Commands and notifications must also match the code and fall within the inclusive id
            // range.
            if (byControl && (e->code != code || id < e->idFirst || id > e->idLast)) continue;
            return e;
        }
    }
    return nullptr;
}

}  // namespace zk::win

const zk::win::MessageMap* CCmdTarget::GetThisMessageMap() {
    // The root of the chain: no base and just the end marker.
    static const zk::win::MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr, false}};
    static const zk::win::MessageMap map = {nullptr, &entries[0]};
    return &map;
}
