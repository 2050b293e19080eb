/*
 * Follows one string array through a chain of edits, comparing its whole content after the steps,
 * and then checks that bad indexes throw and change nothing. The first test is cumulative: each
 * expected text depends on the edits before it, so a step cannot be moved or removed alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "win/CStringArray.h"

namespace {

std::wstring joined(const CStringArray& a) {
    std::wstring out;
    // The comma goes before each element but the first, so empty elements show as adjacent commas
    // or a trailing one.
    for (INT_PTR i = 0; i < a.GetSize(); ++i) out += (i ? L"," : L"") + a[i].str();
    return out;
}

}  // namespace

TEST(CStringArray, EditsKeepOrderAndCount) {
    CStringArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(L"a"), 0);
    EXPECT_EQ(a.Add(L"d"), 1);
    a.InsertAt(1, L"b");
    a.InsertAt(2, L"c", 2);
    EXPECT_EQ(joined(a), L"a,b,c,c,d");
    a.RemoveAt(2);
    a.SetAt(0, L"A");
    a.ElementAt(1) += L"!";
    a[3] = L"D";
    EXPECT_EQ(joined(a), L"A,b!,c,D");
    EXPECT_EQ(a.GetCount(), 4);
    EXPECT_EQ(a.GetUpperBound(), 3);
    a.RemoveAt(1, 2);
    EXPECT_EQ(joined(a), L"A,D");

    // The size is 2 here, so places 2 and 3 are filled with empty strings and the new element
    // lands at 4.
    a.InsertAt(4, L"far");  // past the end: grows with empty strings
    EXPECT_EQ(joined(a), L"A,D,,,far");
    a.SetSize(2);
    EXPECT_EQ(joined(a), L"A,D");
    a.SetSize(3);
    EXPECT_EQ(joined(a), L"A,D,");
    // The argument refers into the array that is about to shift or reallocate; the old value, D,
    // must still be what goes in.
    a.InsertAt(0, a[1]);  // an element of the array itself
    EXPECT_EQ(joined(a), L"D,A,D,");

    CStringArray b;
    b.Copy(a);
    // Append returns the index of the first added element, which is the old size: 4 here, then 8
    // when b is doubled from itself.
    EXPECT_EQ(b.Append(a), 4);
    EXPECT_EQ(b.Append(b), 8);
    EXPECT_EQ(b.GetSize(), 16);
    // Inserts all four elements of a from place 1 on, so 16 becomes 20 and a's first element, D,
    // is at 1.
    b.InsertAt(1, &a);
    EXPECT_EQ(b.GetSize(), 20);
    EXPECT_EQ(b[1], L"D");
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(joined(a), L"D,A,D,");
}

TEST(CStringArray, IndexesOutsideTheArrayThrow) {
    CStringArray a;
    a.Add(L"x");
    EXPECT_THROW(a.GetAt(1), std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
    EXPECT_THROW(a.SetAt(5, L"y"), std::out_of_range);
    // The index is valid but the count runs past the end; the call throws without removing the one
    // element.
    EXPECT_THROW(a.RemoveAt(0, 2), std::out_of_range);
    EXPECT_EQ(joined(a), L"x");
}
