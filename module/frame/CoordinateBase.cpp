/*
 * Reads the drawing's two base numbers, as texts, from a result-buffer list in the named-object
 * dictionary.
 */
#include "module/frame/CoordinateBase.h"

#include "ArxBase/ArxDistionary.h"
#include "db/AdsCodes.h"

int readCoordinateBase(CString& xBase, CString& yBase) {
    xBase = L"0";
    yBase = L"0";
    resbuf* list = nullptr;
    if (!ArxDistionary::Arx_ReadNamedObjDict(L"坐标基数", L"X_Y", list)) return 0;
    CString* targets[] = {&xBase, &yBase};
    int index = 0;
    // The position decides the target: a first item that is no string still uses up index 0, so
    // the second item goes to yBase.
    for (resbuf* rb = list; rb != nullptr && index < 2; rb = rb->rbnext, ++index) {
        // An item that holds no string leaves its base at "0".
        if (acdbRbKind(rb->restype) == RbKind::kString && rb->resval.rstring != nullptr)
            *targets[index] = rb->resval.rstring;
    }
    acutRelRb(list);
    return 1;
}
