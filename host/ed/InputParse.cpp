/*
 * Turns typed text into numbers and points, and numbers back into text. A reading that leaves
 * characters over yields nothing, so a caller can try one form after another. parsePoint chooses
 * by the first character and tries the polar form before plain coordinates; both end in parseReal.
 * Its results are in UCS coordinates, and text after '*' is taken as world coordinates and
 * converted back.
 */
#include "ed/InputParse.h"
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>
#include "base/Blanks.h"
#include "ed/InputSource.h"

namespace zk::ed {

namespace {

// The ASCII text without the blanks around it, or nothing when a character is not ASCII.
std::optional<std::string> ascii(std::wstring_view text) {
    const wchar_t* blanks = L" \t\r\n";
    const size_t b = text.find_first_not_of(blanks);
    // Blank text gives an empty string, not nothing, so parseReal and parseInteger test for both.
    if (b == std::wstring_view::npos) return std::string();
    text = text.substr(b, text.find_last_not_of(blanks) - b + 1);
    std::string s(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        // wchar_t is signed on some platforms, hence the test below zero.
        if (text[i] < 0 || text[i] > 0x7f) return std::nullopt;
        s[i] = static_cast<char>(text[i]);
    }
    return s;
}

// "x,y" or "x,y,z" (z 0 when left out).
std::optional<AcGePoint3d> parseCoordinates(std::wstring_view text) {
    double v[3] = {0.0, 0.0, 0.0};
    size_t count = 0, start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        // Refuses a fourth field before it could be written past the end of v: "1,2,3,4" stops
        // here with count 3.
        if (count == 3) return std::nullopt;
        auto r = parseReal(text.substr(start, comma == std::wstring_view::npos ? text.npos : comma - start));
        if (!r) return std::nullopt;
        v[count++] = *r;
        if (comma == std::wstring_view::npos) break;
        start = comma + 1;
    }
    if (count < 2) return std::nullopt;
    return AcGePoint3d(v[0], v[1], v[2]);
}

// "dist<angle": the offset (degrees, counter-clockwise from the UCS x axis).
std::optional<AcGeVector3d> parsePolar(std::wstring_view text) {
    const size_t lt = text.find(L'<');
    if (lt == std::wstring_view::npos) return std::nullopt;
    auto d = parseReal(text.substr(0, lt));
    auto a = parseReal(text.substr(lt + 1));
    if (!d || !a) return std::nullopt;
    // "10<90" gives half of pi, so the offset is about (0, 10, 0).
    const double rad = *a * std::numbers::pi / 180.0;
    return AcGeVector3d(*d * std::cos(rad), *d * std::sin(rad), 0.0);
}

}  // namespace

std::optional<double> parseReal(std::wstring_view text) {
    auto s = ascii(text);
    if (!s || s->empty()) return std::nullopt;
    const char* b = s->data();
    const char* e = b + s->size();
    bool negative = false;
    // std::from_chars takes no leading '+', so the sign is read here and put back at the end.
    if (*b == '+' || *b == '-') {
        negative = *b == '-';
        ++b;
    }
    // Keeps out a second sign, as in "+-5", and the words "inf" and "nan", which from_chars would
    // accept.
    if (b == e || !(std::isdigit(static_cast<unsigned char>(*b)) || *b == '.')) return std::nullopt;
    double v = 0.0;
    auto [end, ec] = std::from_chars(b, e, v, std::chars_format::general);
    // end != e refuses text with a tail, such as "12abc"; a number too large for a double, such as
    // "1e999", shows up in ec.
    if (ec != std::errc() || end != e || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::optional<long long> parseInteger(std::wstring_view text) {
    auto s = ascii(text);
    if (!s || s->empty()) return std::nullopt;
    const char* b = s->data();
    const char* e = b + s->size();
    if (*b == '+') ++b;
    long long v = 0;
    auto [end, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || end != e || b == e) return std::nullopt;
    return v;
}

std::optional<AcGePoint3d> parsePoint(std::wstring_view text, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& ucsToWcs) {
    std::wstring_view t = zk::trimBlanks(text);
    if (t.empty()) return std::nullopt;
    if (t[0] == L'@') {
        std::wstring_view rest = t.substr(1);
        // A lone "@" repeats the last point.
        if (zk::trimBlanks(rest).empty()) return lastPoint;
        if (auto polar = parsePolar(rest)) return lastPoint + *polar;
        auto d = parseCoordinates(rest);
        if (!d) return std::nullopt;
        return AcGePoint3d(lastPoint.x + d->x, lastPoint.y + d->y, lastPoint.z + d->z);
    }
    if (t[0] == L'*') {
        auto w = parseCoordinates(std::wstring_view(t).substr(1));
        if (!w) return std::nullopt;
        return ucsToWcs.inverse() * *w;
    }
    if (auto polar = parsePolar(t)) return AcGePoint3d::kOrigin + *polar;
    return parseCoordinates(t);
}

std::wstring formatNumber(double v) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::wstring(buf, end);
}

std::wstring formatShownNumber(double v) {
    // Below 1e15 the fixed form needs at most 23 characters: a sign, 15 digits, the point and 6
    // decimals.
    if (!std::isfinite(v) || std::fabs(v) >= 1e15) return formatNumber(v);
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    std::string s(buf, end);
    // "2.500000" becomes "2.5" and "3.000000" becomes "3.", which then loses its point. The point
    // stops the trimming, so "100.000000" keeps the zeros of 100.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.0000001 rounds to "-0.000000" and arrives here as "-0".
    if (s == "-0") s = "0";
    return std::wstring(s.begin(), s.end());
}

std::wstring formatShownPoint(const double* p, int dimensions) {
    std::wstring text;
    for (int i = 0; i < dimensions; ++i) text += (i > 0 ? L"," : L"") + formatShownNumber(p[i]);
    return text;
}

}  // namespace zk::ed
