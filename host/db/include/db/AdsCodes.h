// Result-buffer chains, entity names and the result and type codes of the ads interface.
#pragma once
#include "base/Adesk.h"
#include "base/AcutString.h"
#include "base/AdsResult.h"
#include "ge/AcGeAds.h"

typedef Adesk::LongPtr ads_name[2];
typedef Adesk::LongPtr* ads_namep;

// Value type codes of result buffers.
#define RTREAL 5001
#define RTPOINT 5002
#define RTSHORT 5003
#define RTANG 5004
#define RTSTR 5005
#define RTENAME 5006
#define RTPICKS 5007
#define RTORINT 5008
#define RT3DPOINT 5009
#define RTLONG 5010
#define RTVOID 5014
#define RTLB 5016
#define RTLE 5017
#define RTDOTE 5018
#define RTNIL 5019
#define RTDXF0 5020
#define RTT 5021
#define RTRESBUF 5023
#define RTLONG_PTR 5030
#define RTINT64 5031

struct ads_binary {
    short clen;
    char* buf;
};

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    ACHAR* rstring;
    Adesk::Int32 rlong;
    Adesk::LongPtr mnLongPtr;
    Adesk::Int64 mnInt64;
    ads_name rlname;
    ads_binary rbinary;
    unsigned char ihandle[8];
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// Kind of value a DXF group code or a result type code holds in a result buffer.
enum class RbKind { kNone, kReal, kPoint, kShort, kLong, kInt64, kString, kName, kBinary };
RbKind acdbRbKind(int restype);

resbuf* acutNewRb(int type);
int acutRelRb(resbuf* rb);
// Builds a chain from (type, value) pairs ended by 0; strings are copied.
resbuf* acutBuildList(int rtype, ...);
resbuf* acutDupRb(const resbuf* rb);       // copies a whole chain
bool acutRbEqual(const resbuf* a, const resbuf* b);  // chains hold the same values
