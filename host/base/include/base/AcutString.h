// Strings handed out on the host heap, freed by the receiver with acutDelString.
#pragma once
#include "base/Adesk.h"

ACHAR* acutNewString(const ACHAR* s);
int acutNewString(const ACHAR* s, ACHAR*& out);
int acutDelString(ACHAR*& str);
int acutDelBuffer(ACHAR*& str);
