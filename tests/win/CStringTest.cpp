/*
 * Pins down the string class: a table of single operations, then tests for direct buffer access,
 * comparison, index checks, token walking and loading from resources. Table rows turn results into
 * wide text, so one comparison serves strings, counts and positions alike. The string loader is
 * global state, which its test clears before and after use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "win/CString.h"
#include "win/StringResources.h"

namespace {

struct Case {
    const char* what;
    // Called in the loop, not while the table is built, so a failed comparison is reported under
    // the name of its row.
    std::function<std::wstring()> run;
    std::wstring expected;
};

std::wstring num(int n) { return std::to_wstring(n); }
// Takes s by reference, so a call that changes s may be given as n: the text is read in the body,
// after both arguments have been evaluated.
std::wstring with(const CString& s, int n) { return std::wstring(s.GetString()) + L"|" + num(n); }

}  // namespace

TEST(CString, OperationsTable) {
    // Twelve characters, with o at 4 and 8, the comma at 5 and W at 7; the search rows are counted
    // from these.
    const CString hello(L"Hello, World");
    // Numbers are joined without a separator, so 7-13 means 7, -1 and 3. Positions and counts
    // outside the text are mostly clipped: Left(-1) is empty, Left(99) is the whole text, Insert
    // at 99 appends. Find is stricter and gives -1 for a start outside the text. Replace goes on
    // behind what it has put in, so X to XX ends after two replacements. Insert and Delete return
    // the new length: abcdef loses bc, then everything from 2 on, leaving ad and 2.
    const Case cases[] = {
        {"repeat constructor", [] { return CString(L'-', 3).str(); }, L"---"},
        {"negative repeat", [] { return CString(L'-', -2).str(); }, L""},
        {"counted constructor", [] { return CString(L"abcdef", 3).str(); }, L"abc"},
        {"UTF-8 constructor", [] { return CString("坐标 X").str(); }, L"坐标 X"},
        {"null pointer is empty", [] { return CString(static_cast<const wchar_t*>(nullptr)).str(); }, L""},
        {"concatenation", [] { return (CString(L"a") + L"b" + L'c' + CString(L"d")).str(); }, L"abcd"},
        {"concatenation on the left", [] { return (L"x" + CString(L"y")).str() + (L'z' + CString(L"!")).str(); }, L"xyz!"},
        {"append", [] { CString s(L"a"); s += L"b"; s += L'c'; s += CString(L"d"); return s.str(); }, L"abcd"},
        {"Find char", [&] { return num(hello.Find(L'o')) + num(hello.Find(L'o', 5)) + num(hello.Find(L'q')); }, L"48-1"},
        {"Find text", [&] { return num(hello.Find(L"World")) + num(hello.Find(L"o", 9)) + num(hello.Find(L"", 3)); }, L"7-13"},
        {"Find past the end", [&] { return num(hello.Find(L'H', 40)) + num(hello.Find(L"H", -1)); }, L"-1-1"},
        {"ReverseFind", [&] { return num(hello.ReverseFind(L'o')) + num(hello.ReverseFind(L'z')); }, L"8-1"},
        {"FindOneOf", [&] { return num(hello.FindOneOf(L",W")) + num(hello.FindOneOf(L"")) + num(hello.FindOneOf(L"q")); }, L"5-1-1"},
        {"Left", [&] { return hello.Left(5).str() + L"|" + hello.Left(-1).str() + L"|" + hello.Left(99).str(); }, L"Hello||Hello, World"},
        {"Right", [&] { return hello.Right(5).str() + L"|" + hello.Right(-3).str() + L"|" + hello.Right(99).str(); }, L"World||Hello, World"},
        {"Mid", [&] { return hello.Mid(7).str() + L"|" + hello.Mid(7, 3).str() + L"|" + hello.Mid(-2, 2).str(); }, L"World|Wor|He"},
        {"Mid out of range", [&] { return hello.Mid(40).str() + L"|" + hello.Mid(10, 9).str() + L"|" + hello.Mid(3, -1).str(); }, L"|ld|"},
        {"SpanIncluding", [] { return CString(L"123.45abc").SpanIncluding(L"0123456789.").str(); }, L"123.45"},
        {"SpanExcluding", [] { return CString(L"X=512.34;Y").SpanExcluding(L";=").str(); }, L"X"},
        {"MakeUpper MakeLower", [] { CString s(L"abCÄé坐"), t(s); return s.MakeUpper().str() + L"|" + t.MakeLower().str(); }, L"ABCÄÉ坐|abcäé坐"},
        {"MakeReverse", [] { return CString(L"abc").MakeReverse().str(); }, L"cba"},
        {"Replace char", [] { CString s(L"a.b.c"); return with(s, s.Replace(L'.', L',')) ; }, L"a,b,c|2"},
        {"Replace text", [] { CString s(L"aaaa"); int n = s.Replace(L"aa", L"b"); return with(s, n); }, L"bb|2"},
        {"Replace growing", [] { CString s(L"X=1 X=2"); int n = s.Replace(L"X", L"XX"); return with(s, n); }, L"XX=1 XX=2|2"},
        {"Replace with nothing", [] { CString s(L"a-b-"); int n = s.Replace(L"-", nullptr); return with(s, n); }, L"ab|2"},
        {"Replace empty pattern", [] { CString s(L"ab"); int n = s.Replace(L"", L"x"); return with(s, n); }, L"ab|0"},
        {"Remove", [] { CString s(L"1,000,000"); int n = s.Remove(L','); return with(s, n); }, L"1000000|2"},
        {"Insert", [] { CString s(L"ac"); s.Insert(1, L'b'); int n = s.Insert(99, L"de"); return with(s, n); }, L"abcde|5"},
        {"Insert at the front", [] { CString s(L"b"); int n = s.Insert(-5, L"a"); return with(s, n); }, L"ab|2"},
        {"Delete", [] { CString s(L"abcdef"); s.Delete(1, 2); int n = s.Delete(2, 99); return with(s, n); }, L"ad|2"},
        {"Delete out of range", [] { CString s(L"abc"); int n = s.Delete(5); return with(s, n); }, L"abc|3"},
        {"Trim white space", [] { return CString(L" \t\r\n　x y　 \n").Trim().str(); }, L"x y"},
        {"TrimLeft TrimRight", [] { return CString(L"  x  ").TrimLeft().str() + L"|" + CString(L"  x  ").TrimRight().str(); }, L"x  |  x"},
        {"Trim char", [] { return CString(L"00120").Trim(L'0').str() + L"|" + CString(L"00120").TrimLeft(L'0').str(); }, L"12|120"},
        {"Trim set", [] { return CString(L"[(x)]").Trim(L"[]()").str() + L"|" + CString(L"x;;,").TrimRight(L";,").str(); }, L"x|x"},
        {"Trim all away", [] { return CString(L"   ").Trim().str(); }, L""},
        {"SetAt GetAt", [] { CString s(L"abc"); s.SetAt(1, L'X'); return s.str() + s.GetAt(0) + s[2]; }, L"aXcac"},
        {"GetAt the terminator", [] { return num(CString(L"ab").GetAt(2)); }, L"0"},
        {"Empty", [] { CString s(L"abc"); s.Empty(); return num(s.IsEmpty()) + num(s.GetLength()); }, L"10"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST(CString, BufferAccess) {
    CString s(L"ab");
    // The room asked for does not include the terminator, so the ten digits and the zero copied
    // below fit.
    wchar_t* p = s.GetBuffer(10);
    EXPECT_EQ(p[0], L'a');
    wcscpy(p, L"0123456789");
    // Without an argument the length is taken from the first zero in the buffer. The string must
    // not be used between GetBuffer and this call, as its length may not match the text.
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"0123456789");

    p = s.GetBuffer();
    // A zero written into the text cuts it there when the buffer is released.
    p[3] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"012");

    p = s.GetBufferSetLength(5);
    // Copying exactly five characters writes no terminator, so the length is given on release; 4
    // keeps vwxy and drops the z.
    wcsncpy(p, L"vwxyz", 5);
    s.ReleaseBuffer(4);
    EXPECT_EQ(s, L"vwxy");
    // Asking for less room than the text has does not shorten it: all four characters are still
    // there after the release.
    s.GetBuffer(2);
    s.ReleaseBuffer(99);  // longer than the buffer: the buffer's length
    EXPECT_EQ(s, L"vwxy");
}

TEST(CString, ComparisonsAndOrdering) {
    const CString a(L"abc"), b(L"abd"), upper(L"ABC");
    EXPECT_TRUE(a == L"abc");
    EXPECT_TRUE(L"abc" == a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a < b && b > a && a <= L"abc" && L"abd" >= a && L"abb" < a);
    // A single character compares as a text of length one, so xy differs from x although it starts
    // with it.
    EXPECT_TRUE(CString(L"x") == L'x' && L'x' == CString(L"x") && CString(L"xy") != L'x');
    EXPECT_TRUE(CString(L"a") < L'b');
    // A null pointer compares as an empty text.
    EXPECT_TRUE(CString() == static_cast<const wchar_t*>(nullptr));
    EXPECT_LT(a.Compare(L"abd"), 0);
    EXPECT_GT(a.Compare(L"ab"), 0);
    EXPECT_EQ(a.Compare(L"abc"), 0);
    EXPECT_GT(a.Compare(upper), 0);  // by character code: lower case sorts after upper case
    EXPECT_EQ(a.CompareNoCase(upper), 0);
    // Case is ignored for letters beyond ASCII too.
    EXPECT_EQ(CString(L"Ärger").CompareNoCase(L"äRGER"), 0);
    EXPECT_LT(a.CompareNoCase(L"ABD"), 0);
    EXPECT_EQ(a.CollateNoCase(L"ABC"), 0);
    EXPECT_LT(a.Collate(L"abd"), 0);
}

TEST(CString, IndexesOutsideTheTextThrow) {
    CString s(L"ab");
    // With length 2, index 2 is the terminator: GetAt may read it, as the table shows, but SetAt
    // may not write it. Index 3 is out of range for both.
    EXPECT_THROW(s.GetAt(3), std::out_of_range);
    EXPECT_THROW(s.GetAt(-1), std::out_of_range);
    EXPECT_THROW(s.SetAt(2, L'x'), std::out_of_range);
    EXPECT_EQ(s, L"ab");
}

TEST(CString, TokenizeWalksTheTokens) {
    const struct {
        const wchar_t* text;
        const wchar_t* set;
        std::vector<std::wstring> tokens;
    } cases[] = {
        {L"512.34,345.68", L",", {L"512.34", L"345.68"}},
        {L",,a,,b,,", L",", {L"a", L"b"}},
        {L"a b\tc", L" \t", {L"a", L"b", L"c"}},
        {L"  x  y ", L" ", {L"x", L"y"}},
        {L",,,", L",", {}},
        {L"", L",", {}},
        {L"whole", L"", {L"whole"}},  // no separators: the rest, once
    };
    for (const auto& c : cases) {
        const CString text(c.text);
        std::vector<std::wstring> tokens;
        int start = 0;
        // start is both input and output: each call leaves in it the place where the next one
        // begins, and sets it to -1 when no token was found. The end must be judged by start after
        // the call, since the last real token still comes with a valid start.
        for (CString token = text.Tokenize(c.set, start); start != -1; token = text.Tokenize(c.set, start)) {
            tokens.push_back(token.str());
            // Keeps the test from running forever if start never became -1; the longest case has
            // three tokens.
            ASSERT_LT(tokens.size(), 10u) << "no end";
        }
        EXPECT_EQ(tokens, c.tokens) << testing::PrintToString(std::wstring(c.text));
    }
    // A start of -1, as left by a finished walk, gives an empty token and stays -1, so one call
    // too many does no harm.
    int start = -1;
    EXPECT_TRUE(CString(L"a,b").Tokenize(L",", start).IsEmpty());
    EXPECT_EQ(start, -1);
}

TEST(CString, LoadStringUsesTheResourceHook) {
    CString s(L"kept");
    // With no loader set, LoadString has nowhere to look and returns false.
    zk::win::setStringLoader({});
    EXPECT_FALSE(s.LoadString(100));
    zk::win::setStringLoader([](unsigned id, std::wstring& text) {
        if (id != 100) return false;
        text = L"Zelkova";
        return true;
    });
    // The loader refuses 101, and a failed load leaves the earlier text in place.
    EXPECT_FALSE(s.LoadString(101));
    EXPECT_EQ(s, L"kept");
    EXPECT_TRUE(s.LoadString(100));
    EXPECT_EQ(s, L"Zelkova");
    // The loader outlives this test unless cleared, and later tests would then find string 100.
    zk::win::setStringLoader({});
}
