// Growable array of the platform API, kept in a std::vector. Indexes are int.
#pragma once
#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

template <typename T>
class AcArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // physicalLength is reserved up front; growLength is kept for the platform's accessors,
    // growth itself is geometric.
    AcArray() = default;
    explicit AcArray(int physicalLength, int growLength = 8) : mGrowLength(growLength > 0 ? growLength : 8)
    {
        if (physicalLength > 0)
            mData.reserve(static_cast<size_t>(physicalLength));
    }
    AcArray(std::initializer_list<T> items) : mData(items) {}

    int length() const { return static_cast<int>(mData.size()); }
    int logicalLength() const { return length(); }
    int physicalLength() const { return static_cast<int>(mData.capacity()); }
    int growLength() const { return mGrowLength; }
    bool isEmpty() const { return mData.empty(); }

    // New entries are value-initialised; a shorter length drops the tail.
    AcArray& setLogicalLength(int n)
    {
        mData.resize(static_cast<size_t>(std::max(n, 0)));
        return *this;
    }
    // Capacity; a length below the logical length truncates the array.
    AcArray& setPhysicalLength(int n)
    {
        const size_t want = static_cast<size_t>(std::max(n, 0));
        if (want < mData.size())
            mData.resize(want);
        if (want < mData.capacity())
            mData.shrink_to_fit();
        mData.reserve(want);
        return *this;
    }
    AcArray& setGrowLength(int n)
    {
        if (n > 0)
            mGrowLength = n;
        return *this;
    }

    // Checked access: an index out of range throws std::out_of_range.
    T& at(int i) { return mData.at(checkedIndex(i)); }
    const T& at(int i) const { return mData.at(checkedIndex(i)); }
    T& operator[](int i)
    {
        assert(i >= 0 && i < length());
        return mData[static_cast<size_t>(i)];
    }
    const T& operator[](int i) const
    {
        assert(i >= 0 && i < length());
        return mData[static_cast<size_t>(i)];
    }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }

    // Appends value; returns its index.
    int append(const T& value)
    {
        mData.push_back(value);
        return length() - 1;
    }
    int append(T&& value)
    {
        mData.push_back(std::move(value));
        return length() - 1;
    }
    AcArray& append(const AcArray& other)
    {
        mData.insert(mData.end(), other.mData.begin(), other.mData.end());
        return *this;
    }
    AcArray& setAt(int i, const T& value)
    {
        at(i) = value;
        return *this;
    }
    // Inserts before index i; i == length() appends.
    AcArray& insertAt(int i, const T& value)
    {
        if (i < 0 || i > length())
            throw std::out_of_range("AcArray::insertAt");
        mData.insert(mData.begin() + i, value);
        return *this;
    }
    AcArray& removeAt(int i)
    {
        mData.erase(mData.begin() + checkedIndex(i));
        return *this;
    }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(length() - 1); }
    // Removes the first entry equal to value; false when there is none.
    bool remove(const T& value, int start = 0)
    {
        const int i = findFrom(value, start);
        if (i < 0)
            return false;
        removeAt(i);
        return true;
    }
    AcArray& removeAll()
    {
        mData.clear();
        return *this;
    }

    bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }
    // Index of the first entry equal to value, or -1.
    int find(const T& value) const { return findFrom(value, 0); }
    // The first entry equal to value at or after start; foundAt is left alone when there is none.
    bool find(const T& value, int& foundAt, int start = 0) const
    {
        const int i = findFrom(value, start);
        if (i < 0)
            return false;
        foundAt = i;
        return true;
    }

    AcArray& reverse()
    {
        std::reverse(mData.begin(), mData.end());
        return *this;
    }
    AcArray& swap(int i, int j)
    {
        std::swap(at(i), at(j));
        return *this;
    }

    T* asArrayPtr() { return mData.data(); }
    const T* asArrayPtr() const { return mData.data(); }

    iterator begin() { return mData.begin(); }
    iterator end() { return mData.end(); }
    const_iterator begin() const { return mData.begin(); }
    const_iterator end() const { return mData.end(); }

    bool operator==(const AcArray& other) const { return mData == other.mData; }

private:
    int findFrom(const T& value, int start) const
    {
        for (int i = std::max(start, 0); i < length(); ++i)
            if (mData[static_cast<size_t>(i)] == value)
                return i;
        return -1;
    }

    size_t checkedIndex(int i) const
    {
        if (i < 0 || i >= length())
            throw std::out_of_range("AcArray index");
        return static_cast<size_t>(i);
    }

    std::vector<T> mData;
    int mGrowLength = 8;
};
