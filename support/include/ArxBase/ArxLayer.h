// The current layer.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "win/CString.h"

class ArxLayer {
    ZK_SUPPORT_CLASS_MEMBERS(ArxLayer)

    // Makes the named layer current, creating it (colour 7, continuous) when the drawing
    // lacks it, and returns the layer that was current before. When the layer can be neither
    // found nor made the current layer stays as it is (and is returned).
    static AcDbObjectId Arx_setLayer(const CString& name);
    // The layer of that name, made when missing; a null id when that fails.
    static AcDbObjectId Arx_getOrMakeLayer(const CString& name);
};
