/*
 * Implements a wide string class on top of std::wstring, held in text_. Null text counts as empty,
 * and positions and counts given to the cutting and editing methods are clamped to the string,
 * whereas GetAt and SetAt throw. Searches report -1 when nothing is found. Methods that edit in
 * place return either the string itself, for chaining, or a count or new length. Case mapping,
 * collation, formatting and resource lookup are handed to the zk::win helpers.
 */
#include "win/CString.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>

#include "base/Utf.h"
#include "win/Collation.h"
#include "win/StringResources.h"
#include "win/WideChars.h"
#include "win/WideFormat.h"

namespace {

std::wstring_view viewOf(const wchar_t* text) { return text ? std::wstring_view(text) : std::wstring_view(); }

// Reduces a comparison result of whatever size to -1, 0 or 1.
int sign(int n) { return (n > 0) - (n < 0); }

int clampTo(int n, int low, int high) { return std::min(std::max(n, low), high); }

}  // namespace

CString::CString(const wchar_t* text) : text_(viewOf(text)) {}
// Copies exactly length characters, zeros included, so the caller must have that many readable.
CString::CString(const wchar_t* text, int length) : text_(text && length > 0 ? std::wstring(text, length) : std::wstring()) {}
CString::CString(wchar_t ch, int repeat) : text_(static_cast<size_t>(std::max(repeat, 0)), ch) {}
CString::CString(std::wstring_view text) : text_(text) {}
CString::CString(const char* utf8) : text_(utf8 ? zk::utf8ToWide(utf8) : std::wstring()) {}

wchar_t CString::GetAt(int index) const {
    // An index equal to the length is allowed and reads the terminating zero; SetAt refuses it,
    // since the terminator must not be overwritten.
    if (index < 0 || index > GetLength()) throw std::out_of_range("CString::GetAt: index out of range");
    return text_.c_str()[index];
}

void CString::SetAt(int index, wchar_t ch) {
    if (index < 0 || index >= GetLength()) throw std::out_of_range("CString::SetAt: index out of range");
    text_[index] = ch;
}

LPTSTR CString::GetBuffer() { return text_.data(); }

LPTSTR CString::GetBuffer(int minLength) {
    // Growing changes the real length: "ab" with minLength 10 counts as 10 characters, the rest
    // zeros, until ReleaseBuffer cuts it back.
    if (minLength > GetLength()) text_.resize(minLength);
    return text_.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
    text_.resize(std::max(length, 0));
    return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means the text ends at its first zero. The result is capped at the present
    // size, so releasing can shorten the string but not extend it.
    const size_t length = newLength < 0 ? std::wcslen(text_.c_str()) : static_cast<size_t>(newLength);
    text_.resize(std::min(length, text_.size()));
}

CString& CString::operator=(const wchar_t* text) {
    text_ = viewOf(text);
    return *this;
}
CString& CString::operator=(wchar_t ch) {
    text_.assign(1, ch);
    return *this;
}
CString& CString::operator=(const char* utf8) {
    text_ = utf8 ? zk::utf8ToWide(utf8) : std::wstring();
    return *this;
}
CString& CString::operator=(std::wstring_view text) {
    text_ = text;
    return *this;
}
CString& CString::operator+=(const CString& text) {
    text_ += text.text_;
    return *this;
}
CString& CString::operator+=(const wchar_t* text) {
    text_ += viewOf(text);
    return *this;
}
CString& CString::operator+=(wchar_t ch) {
    text_ += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a) += b; }
CString operator+(const CString& a, const wchar_t* b) { return CString(a) += b; }
CString operator+(const wchar_t* a, const CString& b) { return CString(a) += b; }
CString operator+(const CString& a, wchar_t b) { return CString(a) += b; }
CString operator+(wchar_t a, const CString& b) { return CString(a) += b; }

int CString::Compare(const wchar_t* text) const { return sign(text_.compare(viewOf(text))); }
// Works on zero-terminated text, so characters after an embedded zero are ignored here, while
// Compare takes this string's full length into account.
int CString::CompareNoCase(const wchar_t* text) const { return _wcsicmp(text_.c_str(), text ? text : L""); }
int CString::Collate(const wchar_t* text) const { return zk::win::collate(text_, viewOf(text)); }
int CString::CollateNoCase(const wchar_t* text) const {
    // Lower-casing happens in place, so both sides are copied first.
    CString a(*this), b(text);
    return a.MakeLower().Collate(b.MakeLower());
}

int CString::Find(wchar_t ch, int start) const {
    if (start < 0 || start > GetLength()) return -1;
    const size_t at = text_.find(ch, start);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
    // A start equal to the length is valid: an empty or null sub is found right at start, even
    // there.
    if (start < 0 || start > GetLength()) return -1;
    const size_t at = text_.find(viewOf(sub), start);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
    const size_t at = text_.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* set) const {
    const std::wstring_view chars = viewOf(set);
    if (chars.empty()) return -1;
    const size_t at = text_.find_first_of(chars);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const { return CString(std::wstring_view(text_).substr(0, std::max(count, 0))); }

CString CString::Right(int count) const {
    // Too large a count gives the whole string, a negative one gives an empty string.
    const int n = clampTo(count, 0, GetLength());
    return CString(std::wstring_view(text_).substr(GetLength() - n));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // The start is clamped first and the count is then limited to what remains. On "abcdef",
    // Mid(4, 5) gives "ef", and Mid(-2, 3) gives "abc" because the count is not reduced for the
    // negative start.
    const int from = clampTo(first, 0, GetLength());
    const int n = clampTo(count, 0, GetLength() - from);
    return CString(std::wstring_view(text_).substr(from, n));
}

CString CString::SpanIncluding(const wchar_t* set) const {
    // An empty set matches no character, so the result is empty; SpanExcluding with an empty set
    // returns the whole string.
    const size_t end = text_.find_first_not_of(viewOf(set));
    return Left(end == std::wstring::npos ? GetLength() : static_cast<int>(end));
}

CString CString::SpanExcluding(const wchar_t* set) const {
    const size_t end = text_.find_first_of(viewOf(set));
    return Left(end == std::wstring::npos ? GetLength() : static_cast<int>(end));
}

CString& CString::MakeUpper() {
    for (wchar_t& c : text_) c = zk::win::toUpper(c);
    return *this;
}

CString& CString::MakeLower() {
    for (wchar_t& c : text_) c = zk::win::toLower(c);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(text_.begin(), text_.end());
    return *this;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
    int count = 0;
    for (wchar_t& c : text_) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    const std::wstring_view from = viewOf(oldText);
    const std::wstring_view to = viewOf(newText);
    // An empty search text would match at every position without advancing, so the loop must not
    // be entered with one.
    if (from.empty()) return 0;
    std::wstring out;
    int count = 0;
    size_t done = 0;
    // The search resumes behind the replaced piece of the old text, so inserted text is not
    // scanned again: replacing "aa" by "b" in "aaa" gives "ba" and a count of 1. text_ stays
    // untouched until the loop ends, so both arguments may point into this string.
    for (size_t at = text_.find(from); at != std::wstring::npos; at = text_.find(from, done)) {
        out.append(text_, done, at - done).append(to);
        done = at + from.size();
        ++count;
    }
    if (count > 0) text_ = out.append(text_, done);
    return count;
}

int CString::Remove(wchar_t ch) {
    const size_t before = text_.size();
    std::erase(text_, ch);
    return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, wchar_t ch) {
    // An index past the end appends and a negative one inserts at the front.
    text_.insert(static_cast<size_t>(clampTo(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
    text_.insert(static_cast<size_t>(clampTo(index, 0, GetLength())), viewOf(text));
    return GetLength();
}

int CString::Delete(int index, int count) {
    const int from = clampTo(index, 0, GetLength());
    // The count is limited to the characters behind the start, so a large count deletes to the end
    // and a negative one deletes nothing.
    text_.erase(from, clampTo(count, 0, GetLength() - from));
    return GetLength();
}

template <class Trimmed>
CString& CString::trimWhere(bool left, bool right, Trimmed&& trimmed) {
    // The right end is settled first and bounds the left scan, so a string made up entirely of
    // trimmed characters ends as an empty range. For "  ab " trimmed on both sides, end is 4 and
    // begin is 2, which leaves "ab".
    size_t end = text_.size();
    if (right) {
        while (end > 0 && trimmed(text_[end - 1])) --end;
    }
    size_t begin = 0;
    if (left) {
        while (begin < end && trimmed(text_[begin])) ++begin;
    }
    text_ = text_.substr(begin, end - begin);
    return *this;
}

namespace {
auto whiteSpace() {
    return [](wchar_t c) { return zk::win::isSpace(c); };
}
auto oneOf(const wchar_t* set) {
    // Holds a view of the caller's set, not a copy, so the set must stay valid until the trimming
    // is done.
    return [chars = viewOf(set)](wchar_t c) { return chars.find(c) != std::wstring_view::npos; };
}
auto just(wchar_t ch) {
    return [ch](wchar_t c) { return c == ch; };
}
}  // namespace

CString& CString::Trim() { return trimWhere(true, true, whiteSpace()); }
CString& CString::Trim(wchar_t ch) { return trimWhere(true, true, just(ch)); }
CString& CString::Trim(const wchar_t* set) { return trimWhere(true, true, oneOf(set)); }
CString& CString::TrimLeft() { return trimWhere(true, false, whiteSpace()); }
CString& CString::TrimLeft(wchar_t ch) { return trimWhere(true, false, just(ch)); }
CString& CString::TrimLeft(const wchar_t* set) { return trimWhere(true, false, oneOf(set)); }
CString& CString::TrimRight() { return trimWhere(false, true, whiteSpace()); }
CString& CString::TrimRight(wchar_t ch) { return trimWhere(false, true, just(ch)); }
CString& CString::TrimRight(const wchar_t* set) { return trimWhere(false, true, oneOf(set)); }

CString CString::Tokenize(const wchar_t* set, int& start) const {
    if (start >= 0 && start < GetLength()) {
        const std::wstring_view chars = viewOf(set);
        // Skips leading separators, so empty tokens are not produced: "a,,b" split at "," gives
        // "a" with start 2, then "b" with start 4.
        const size_t from = text_.find_first_not_of(chars, start);
        if (from != std::wstring::npos) {
            const size_t end = std::min(text_.find_first_of(chars, from), text_.size());
            // Steps over the one separator that ended the token, but not beyond the length.
            start = static_cast<int>(std::min(end + 1, text_.size()));
            return CString(std::wstring_view(text_).substr(from, end - from));
        }
    }
    // The end shows only on the call after the last token. Passing -1 in again keeps it at -1, so
    // callers loop until start is negative.
    start = -1;
    return CString();
}

// The new text is complete before the old is replaced, so an argument may point at this string's
// own characters.
void CString::FormatV(const wchar_t* format, va_list args) { text_ = zk::win::formatWide(format, args); }

void CString::AppendFormatV(const wchar_t* format, va_list args) { text_ += zk::win::formatWide(format, args); }

void CString::FormatArgs(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormatArgs(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

BOOL CString::LoadString(UINT id) {
    // Loaded into a local first, so a failed lookup leaves the string as it was.
    std::wstring text;
    if (!zk::win::loadString(id, text)) return FALSE;
    text_ = std::move(text);
    return TRUE;
}
