// CStringArray: the MFC array of CStrings. Indexes outside the array throw std::out_of_range.
#pragma once
#include <vector>

#include "win/CString.h"

class CStringArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return items_.empty(); }
    // Grows with empty strings or shrinks to size; growBy is a capacity hint only.
    void SetSize(INT_PTR size, INT_PTR growBy = -1);

    const CString& GetAt(INT_PTR index) const { return items_.at(checked(index)); }
    CString& GetAt(INT_PTR index) { return items_.at(checked(index)); }
    CString& ElementAt(INT_PTR index) { return GetAt(index); }
    const CString& operator[](INT_PTR index) const { return GetAt(index); }
    CString& operator[](INT_PTR index) { return GetAt(index); }
    void SetAt(INT_PTR index, const wchar_t* text) { GetAt(index) = text; }
    void SetAt(INT_PTR index, const CString& text) { GetAt(index) = text; }

    // Give the index of the new element / the old size.
    INT_PTR Add(const CString& text);
    INT_PTR Append(const CStringArray& other);
    void Copy(const CStringArray& other);

    // Inserts count copies of text before index (index may be the size, which appends;
    // a larger index grows the array with empty strings first, as the platform does).
    void InsertAt(INT_PTR index, const CString& text, INT_PTR count = 1);
    void InsertAt(INT_PTR index, const CStringArray* other);
    void RemoveAt(INT_PTR index, INT_PTR count = 1);
    void RemoveAll() { items_.clear(); }

private:
    static std::size_t checked(INT_PTR index);

    std::vector<CString> items_;
};
