/*
 * Converts a 64-bit handle to and from hexadecimal text.
 */
#include "db/AcDbHandle.h"
#include <cwchar>

AcDbHandle::AcDbHandle(const ACHAR* hex) : m_value(hex ? std::wcstoull(hex, nullptr, 16) : 0) {}

std::string AcDbHandle::hex() const {
    static const char* digits = "0123456789ABCDEF";
    char buf[17];
    int n = 0;
    std::uint64_t v = m_value;
    // Digits come out lowest first and are reversed on return: 0x2F stores "F2". Testing at the
    // end makes zero give "0".
    do {
        buf[n++] = digits[v & 15];
        v >>= 4;
    } while (v != 0);
    return std::string(std::make_reverse_iterator(buf + n), std::make_reverse_iterator(buf));
}

void AcDbHandle::getIntoAsciiBuffer(ACHAR* buf, size_t bufLen) const {
    if (buf == nullptr || bufLen == 0) return;
    std::string h = hex();
    // One place is kept for the terminator, so "1A2B" in a buffer of 3 becomes "1A".
    size_t n = std::min(h.size(), bufLen - 1);
    for (size_t i = 0; i < n; ++i) buf[i] = static_cast<ACHAR>(h[i]);
    buf[n] = 0;
}
