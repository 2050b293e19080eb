// The base of the objects that can receive commands (windows, libraries of the resource chain).
#pragma once
#include "win/mfc/CObject.h"
#include "win/mfc/MessageMap.h"

class CCmdTarget : public CObject {
public:
    CCmdTarget() = default;

protected:
    // The root of every message map: it takes nothing.
    static const zk::win::MessageMap* GetThisMessageMap();
    virtual const zk::win::MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
};
