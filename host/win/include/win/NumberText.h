// The platform's number conversions of wide texts: they read the leading number of a text
// (after white space) and give 0 when there is none; integers saturate at their range.
#pragma once

int _wtoi(const wchar_t* text);
long _wtol(const wchar_t* text);
long long _wtoi64(const wchar_t* text);
// Decimal only: [sign] digits [. digits] [e [sign] digits]; no hex, "inf" or "nan".
double _wtof(const wchar_t* text);
// Writes value in radix 2..36 (lower-case letters) to buffer, which must be large enough
// (33 characters for radix 2); a minus sign only in radix 10. Returns buffer.
wchar_t* _itow(int value, wchar_t* buffer, int radix);

#define _ttoi _wtoi
#define _tstoi _wtoi
#define _ttol _wtol
#define _tstol _wtol
#define _ttoi64 _wtoi64
#define _ttof _wtof
#define _tstof _wtof
#define _itot _itow
