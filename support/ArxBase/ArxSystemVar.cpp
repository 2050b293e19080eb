/*
 * Reads and writes integer system variables through result buffers.
 */
#include "ArxBase/ArxSystemVar.h"
#include "db/AdsCodes.h"
#include "ed/AcedSysVars.h"

ZK_SUPPORT_CLASS_DEFINE(ArxSystemVar)

int ArxSystemVar::Arx_getSysVar(const CString& name, int& value) {
    resbuf rb{};
    if (acedGetVar(name, &rb) != RTNORM) return 0;
    switch (rb.restype) {
    case RTSHORT: value = rb.resval.rint; return 1;
    case RTLONG: value = rb.resval.rlong; return 1;
    // The buffer's string belongs to the caller, so it is freed even though a string variable
    // counts as not read.
    case RTSTR: acutDelString(rb.resval.rstring); return 0;
    default: return 0;
    }
}

int ArxSystemVar::Arx_setSysVar(const CString& name, int value) {
    resbuf rb{};
    // Integer variables of the platform are 16-bit; larger values go as 32-bit ones.
    if (value >= -32768 && value <= 32767) {
        rb.restype = RTSHORT;
        rb.resval.rint = static_cast<short>(value);
    } else {
        // The type code says which union member holds the number, so both are set together: 40000
        // goes out as RTLONG in rlong.
        rb.restype = RTLONG;
        rb.resval.rlong = value;
    }
    return acedSetVar(name, &rb) == RTNORM ? 1 : 0;
}
