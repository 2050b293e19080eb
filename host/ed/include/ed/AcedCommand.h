// Running a command from code with its inputs given in advance.
//
// The arguments are type and value pairs ended by 0 (or RTNONE): RTSTR a string (the first is
// the command name; "" is Enter, "\\" a pause for one input from the user), RTPOINT and
// RT3DPOINT a point in the UCS, RTREAL a number, RTSHORT and RTLONG an integer, RTENAME an
// entity, RTPICKS a selection set, RTNONE Enter. The inputs are read by the command before
// anything else; once they run out its prompts get Esc. With CMDECHO 0 its prompts and
// echoed input are not printed. Returns RTNORM when the command ran, RTCAN when it was
// cancelled, RTERROR for an unknown command or when no runner is set, RTREJ for a bad list.
#pragma once
#include "db/AdsCodes.h"

int acedCommand(int rtype, ...);
int acedCmd(const resbuf* rbp);
