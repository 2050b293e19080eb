/*
 * Turns one prompt into a point, taking it directly or handing over to the reference point or
 * reference line routine when a keyword is entered.
 */
#include "module/commands/PointAnnotationInput.h"

#include <cwchar>

#include "ArxBase/ArxDraw.h"
#include "ed/AcedPrompts.h"
#include "ge/AcGeAds.h"

bool getAnnotationPoint(const wchar_t* prompt, const AcGePoint3d* base, AcGePoint3d& point) {
    acedInitGet(0, L"Point Line");
    ads_point picked;
    const int rc = acedGetPoint(base != nullptr ? asDblArray(*base) : nullptr, prompt, picked);
    if (rc == RTNORM) {
        point = asPnt3d(picked);
        return true;
    }
    // Anything but a point or a keyword, such as Esc, counts as giving up.
    if (rc != RTKWORD) return false;
    wchar_t keyword[133] = L"";
    acedGetInput(keyword, 133);
    if (wcscasecmp(keyword, L"Point") == 0) return ArxDraw::Arx_getPtOfReferToPt(point) != 0;
    if (wcscasecmp(keyword, L"Line") == 0) return ArxDraw::Arx_getPtOfReferToLine(point) != 0;
    return false;
}
