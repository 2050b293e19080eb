// printf-style formatting with the platform's wide-format rules, for CString::Format and the
// host's printing functions.
//
// In a wide format %s and %c take a wide string and a wide character, %S and %C (or %hs, %hc)
// narrow ones (narrow strings are UTF-8), %ls/%ws and %lc/%wc wide ones. Integers take the
// lengths hh h l ll j z t and the platform's I (pointer size), I32 and I64 (%I64d is a long long).
// %p prints the address as 16 upper-case hex digits. %n is refused: it consumes its pointer and
// writes nothing. A null string prints "(null)". An unknown conversion is copied as it stands.
// Floating point and integer conversions follow C's printf (%G prints 4.0 as "4", 2.5 as "2.5").
#pragma once
#include <cstdarg>
#include <string>

namespace zk::win {

std::wstring formatWide(const wchar_t* format, va_list args);

}  // namespace zk::win
