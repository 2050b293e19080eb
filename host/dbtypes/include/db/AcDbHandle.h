// 64-bit object handle, written in files as upper-case hexadecimal.
#pragma once
#include <cstdint>
#include <string>
#include "base/Adesk.h"

class AcDbHandle {
public:
    AcDbHandle() = default;
    AcDbHandle(std::uint64_t v) : m_value(v) {}
    explicit AcDbHandle(const ACHAR* hex);

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    std::uint64_t value() const { return m_value; }
    operator std::uint64_t() const { return m_value; }
    AcDbHandle& operator++() { ++m_value; return *this; }
    AcDbHandle operator++(int) { AcDbHandle h = *this; ++m_value; return h; }
    bool operator==(const AcDbHandle& o) const { return m_value == o.m_value; }
    bool operator<(const AcDbHandle& o) const { return m_value < o.m_value; }
    // Upper-case hex without leading zeros, into a buffer of at least 17 characters.
    void getIntoAsciiBuffer(ACHAR* buf, size_t bufLen = 17) const;
    std::string hex() const;

private:
    std::uint64_t m_value = 0;
};
