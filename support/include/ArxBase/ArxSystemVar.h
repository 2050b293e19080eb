// Integer system variables (OSMODE, CMDECHO, USERI1 ...).
#pragma once
#include "ArxBase/SupportClass.h"
#include "win/CString.h"

class ArxSystemVar {
    ZK_SUPPORT_CLASS_MEMBERS(ArxSystemVar)

    // Nonzero with the value when the variable exists and holds an integer.
    static int Arx_getSysVar(const CString& name, int& value);
    // Nonzero when the variable took the value (it must exist, be writable and in range).
    static int Arx_setSysVar(const CString& name, int value);
};
