// The base of the objects that can receive commands (windows, libraries of the resource chain).
#pragma once
#include "win/mfc/CObject.h"

class CCmdTarget : public CObject {
public:
    CCmdTarget() = default;
};
