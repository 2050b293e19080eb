// CString: the MFC string class of a Unicode build, holding wide characters.
//
// Format and AppendFormat follow the platform's wide-format rules (see WideFormat.h). A CString
// given to them as an argument is passed as its text, as with (LPCTSTR)s or s.GetString(); that
// holds only for these members. A C-style variadic function must be given s.GetString(): the
// platform's way of passing the object itself through "..." does not carry over to this ABI
// (clang refuses it; GCC accepts it and the callee reads garbage, which its
// -Wconditionally-supported reports). A variadic function of the host can accept CStrings the
// way Format does, as a template that passes each argument through zk::win::vaArg.
#pragma once
#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

#include "win/WinTypes.h"

class CString;

namespace zk::win {
// What an argument passes through "...": a CString's text, anything else as it is.
template <class T>
decltype(auto) vaArg(const T& value);
}  // namespace zk::win

class CString {
public:
    CString() = default;
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length);
    explicit CString(wchar_t ch, int repeat = 1);
    CString(std::wstring_view text);
    CString(const char* utf8);

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }

    // Index 0 to GetLength() (which gives the terminating 0); other indexes throw std::out_of_range.
    wchar_t GetAt(int index) const;
    wchar_t operator[](int index) const { return GetAt(index); }
    // Index 0 to GetLength() - 1; other indexes throw std::out_of_range.
    void SetAt(int index, wchar_t ch);

    operator LPCTSTR() const { return text_.c_str(); }
    LPCTSTR GetString() const { return text_.c_str(); }
    const std::wstring& str() const { return text_; }

    // Room for at least minLength characters and a terminator; ReleaseBuffer sets the length
    // (-1: up to the first 0 character).
    LPTSTR GetBuffer();
    LPTSTR GetBuffer(int minLength);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    CString& operator=(const wchar_t* text);
    CString& operator=(wchar_t ch);
    CString& operator=(const char* utf8);
    CString& operator=(std::wstring_view text);
    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t ch);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const wchar_t* b);
    friend CString operator+(const wchar_t* a, const CString& b);
    friend CString operator+(const CString& a, wchar_t b);
    friend CString operator+(wchar_t a, const CString& b);

    // Ordering is by character code, as Compare.
    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
    friend bool operator==(const CString& a, wchar_t b) { return a.text_.size() == 1 && a.text_[0] == b; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.text_ <=> b.text_; }
    friend std::strong_ordering operator<=>(const CString& a, const wchar_t* b) { return a.Compare(b) <=> 0; }
    friend std::strong_ordering operator<=>(const CString& a, wchar_t b) {
        return a.text_ <=> std::wstring_view(&b, 1);
    }

    // <0, 0 or >0; a null text counts as empty.
    int Compare(const wchar_t* text) const;
    int CompareNoCase(const wchar_t* text) const;
    // By the collation of the user's locale (zk::win::collate).
    int Collate(const wchar_t* text) const;
    int CollateNoCase(const wchar_t* text) const;

    // -1 when not found or start is outside the text.
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(const wchar_t* set) const;

    // Counts and positions are clamped to the text.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const wchar_t* set) const;
    CString SpanExcluding(const wchar_t* set) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Give the number of replacements or removals.
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    // Give the new length.
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    // Without an argument they trim white space.
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* set);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* set);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* set);

    // The next token at or after start, skipping characters of set; start moves past it, and
    // becomes -1 (with an empty result) when no token is left.
    CString Tokenize(const wchar_t* set, int& start) const;

    template <class... Args>
    void Format(const wchar_t* format, const Args&... args) {
        FormatArgs(format, zk::win::vaArg(args)...);
    }
    template <class... Args>
    void AppendFormat(const wchar_t* format, const Args&... args) {
        AppendFormatArgs(format, zk::win::vaArg(args)...);
    }
    void FormatV(const wchar_t* format, va_list args);
    void AppendFormatV(const wchar_t* format, va_list args);

    // The string id of the loaded resources; FALSE (and no change) when there is none.
    BOOL LoadString(UINT id);

private:
    void FormatArgs(const wchar_t* format, ...);
    void AppendFormatArgs(const wchar_t* format, ...);
    template <class Trimmed>
    CString& trimWhere(bool left, bool right, Trimmed&& trimmed);

    std::wstring text_;
};

namespace zk::win {
template <class T>
decltype(auto) vaArg(const T& value) {
    if constexpr (std::is_same_v<T, CString>) {
        return value.GetString();
    } else {
        static_assert(std::is_trivially_copyable_v<T>, "only plain values pass through a format's \"...\"");
        return (value);
    }
}
}  // namespace zk::win
