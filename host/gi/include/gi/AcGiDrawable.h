// Anything the host can draw through the world-draw interface.
#pragma once
#include "rx/AcRxClass.h"
#include "rx/AcRxObject.h"

class AcGiWorldDraw;
class AcGiViewportDraw;

class AcGiDrawable : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcGiDrawable);
    virtual Adesk::Boolean worldDraw(AcGiWorldDraw* wd) { return Adesk::kTrue; }
    virtual void viewportDraw(AcGiViewportDraw* vd) {}
};
