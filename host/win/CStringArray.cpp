/*
 * Implements the resizing, copying and range edits of the array on a std::vector of CString.
 * Signed positions from callers go through checked, which stops negative ones before the cast
 * could turn them into huge offsets. The upper end is each caller's concern: RemoveAt tests it,
 * while InsertAt grows the array.
 */
#include "win/CStringArray.h"

#include <stdexcept>

std::size_t CStringArray::checked(INT_PTR index) {
    if (index < 0) throw std::out_of_range("CStringArray: negative index");
    return static_cast<std::size_t>(index);
}

void CStringArray::SetSize(INT_PTR size, INT_PTR growBy) {
    items_.resize(checked(size));
}

INT_PTR CStringArray::Add(const CString& text) {
    items_.push_back(text);
    return GetUpperBound();
}

INT_PTR CStringArray::Append(const CStringArray& other) {
    const INT_PTR oldSize = GetSize();
    if (&other == this) {
        // A vector must not be given its own range to insert, as growth may move the elements
        // being read. With the copy, [a, b] becomes [a, b, a, b] and 2 is returned.
        const std::vector<CString> copy = items_;
        items_.insert(items_.end(), copy.begin(), copy.end());
    } else {
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    }
    return oldSize;
}

void CStringArray::Copy(const CStringArray& other) {
    if (&other != this) items_ = other.items_;
}

void CStringArray::InsertAt(INT_PTR index, const CString& text, INT_PTR count) {
    const std::size_t at = checked(index);
    if (count <= 0) return;
    const CString copy = text;  // text may be an element of this array
    if (at > items_.size()) items_.resize(at);
    items_.insert(items_.begin() + at, static_cast<std::size_t>(count), copy);
}

void CStringArray::InsertAt(INT_PTR index, const CStringArray* other) {
    const std::size_t at = checked(index);
    if (!other || other->items_.empty()) return;
    const std::vector<CString> copy = other->items_;  // other may be this array
    if (at > items_.size()) items_.resize(at);
    items_.insert(items_.begin() + at, copy.begin(), copy.end());
}

void CStringArray::RemoveAt(INT_PTR index, INT_PTR count) {
    const std::size_t at = checked(index);
    // An index equal to the size passes with count 0 and erases nothing. With 3 elements, index 2
    // and count 2 give 4 > 3 and throw before any change.
    if (count < 0 || at + static_cast<std::size_t>(count) > items_.size()) {
        throw std::out_of_range("CStringArray::RemoveAt: range out of the array");
    }
    items_.erase(items_.begin() + at, items_.begin() + at + count);
}
