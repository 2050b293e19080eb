// System variables of the editor and the drawing: USERI1-5, USERR1-5, CLAYER, TEXTSTYLE,
// TEXTSIZE, CECOLOR, CELWEIGHT, LASTPOINT, PICKBOX, OSMODE, ORTHOMODE, SPLINESEGS, SPLINETYPE,
// MIRRTEXT, DWGNAME, DWGPREFIX, CMDECHO, VIEWCTR, VIEWSIZE, SCREENSIZE, UCSORG, UCSXDIR,
// UCSYDIR, ACADVER, ERRNO. Names compare without regard to case.
#pragma once
#include "base/Adesk.h"
#include "db/AdsCodes.h"

// RTNORM with the value; a string value is allocated (free it with acutDelString or free).
// RTERROR for an unknown name.
int acedGetVar(const ACHAR* sym, resbuf* result);
// RTNORM; RTERROR for an unknown or read-only name, a value of the wrong type or out of range.
int acedSetVar(const ACHAR* sym, const resbuf* val);
