/*
 * Checks the text form of the settings store in both directions. Documents built in memory go
 * through writeIni and parseIni and must come back equal, while hand-written texts go through
 * parseIni alone. A parse gives either a document or a problem text, and the helpers below turn
 * that into plain values to compare. Damaged input must give no document at all, not the part read
 * before the damage.
 */
#include <gtest/gtest.h>

#include "registry/IniFormat.h"

using namespace zk::registry;

namespace {

// Fails the test with the parser's message but still returns an empty document, so the caller can
// go on. ASSERT_TRUE cannot be used here, as it needs a function returning void.
SettingsDocument parsed(std::string_view text) {
    ParseResult result = parseIni(text);
    EXPECT_TRUE(result.document) << result.problem;
    return result.document.value_or(SettingsDocument{});
}

// The marker keeps a missing value apart from one that is there with an empty text.
std::wstring valueOf(const SettingsDocument& doc, std::wstring_view key, std::wstring_view name) {
    const SettingsDocument::Value* value = doc.findValue(key, name);
    return value ? value->text : L"<missing>";
}

}  // namespace

TEST(IniFormat, KeepsEveryTextExactThroughWriteAndRead) {
    const std::wstring key = L"SOFTWARE\\MarbleKit\\Tirel\\V9";
    // Each entry holds something a bare name=text line could lose or misread: outer spaces, line
    // breaks, quotes, an = in the name, or a name that looks like a comment or a section. The
    // length 5 in the last one is needed because the text would otherwise end at its NUL.
    const std::pair<std::wstring, std::wstring> values[] = {
        {L"CoordUCS", L"0"},
        {L"Equals", L"a=b==c"},
        {L"Leading", L"  two spaces"},
        {L"Trailing", L"tab and space\t "},
        {L"Lines", L"first\nsecond\r\nthird"},
        {L"Quoted", L"\"in quotes\""},
        {L"QuoteInside", L"say \"hi\" \\n not a newline"},
        {L"Chinese", L"坐标标注 测量坐标系"},
        {L"installPath", L"D:\\Tirel\\"},
        {L"Empty", L""},
        {L"", L"the default value"},
        {L"name=with=equals", L"x"},
        {L";looks like a comment", L"v"},
        {L"#hash", L"#v"},
        {L"[bracket", L"[v]"},
        {L" spaced name ", L" "},
        {L"\"quoted name\"", L"v"},
        {L"Controls", std::wstring(L"a\0b\x1F\x7F", 5)},
    };
    SettingsDocument doc;
    for (const auto& [name, text] : values) doc.setValue(key, name, text);
    // Keys need the same care: a ] inside the path, spaces at the ends of a part, and the empty
    // path of the root.
    doc.setValue(L"Odd]Key\\ spaced ", L"v", L"1");
    doc.setValue(L"坐标\\键", L"值", L"2");
    doc.setValue(L"", L"AtRoot", L"3");

    const std::string file = writeIni(doc);
    const SettingsDocument back = parsed(file);
    EXPECT_EQ(back, doc) << file;
    // Compares with the table itself, since the documents could be equal even if setValue had
    // changed a text on the way in.
    for (const auto& [name, text] : values) EXPECT_EQ(valueOf(back, key, name), text) << file;

    // Plain texts stay readable in the file.
    EXPECT_NE(file.find("\n[SOFTWARE\\MarbleKit\\Tirel\\V9]\n"), std::string::npos) << file;
    // The line breaks on both sides of the searched text prove that the whole line is bare,
    // without quotes or escapes.
    EXPECT_NE(file.find("\nCoordUCS=0\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\ninstallPath=D:\\Tirel\\\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nEquals=a=b==c\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nChinese=坐标标注 测量坐标系\n"), std::string::npos) << file;
}

TEST(IniFormat, ReadsHandEditedFiles) {
    // Mixes CRLF and LF, starts with a byte order mark and ends without a line break. Spaces
    // around names and bare values are dropped, those inside quotes are kept, and the backslash
    // that ends the section path is ignored.
    const SettingsDocument doc = parsed(
        "\xEF\xBB\xBF; written by hand\r\n"
        "# another comment\r\n"
        "\r\n"
        "  [ SOFTWARE\\MarbleKit\\Tirel\\V9\\ ]  \r\n"
        "  CoordUCS = 1  \r\n"
        "CoordUNIT=0\n"
        "coorducs=2\n"
        "Path = \"  kept  \"  \n"
        "Replacement=\xEF\xBF\xBD\n"
        "[software\\marblekit\\tirel\\v9]\n"
        "RedLCoordRec=20");
    const std::wstring key = L"SOFTWARE\\MarbleKit\\Tirel\\V9";
    EXPECT_EQ(valueOf(doc, key, L"CoordUCS"), L"2");  // the later line wins
    EXPECT_EQ(valueOf(doc, key, L"CoordUNIT"), L"0");
    EXPECT_EQ(valueOf(doc, key, L"Path"), L"  kept  ");
    // U+FFFD written properly in the file is ordinary text and must not be taken for a sign of bad
    // UTF-8.
    EXPECT_EQ(valueOf(doc, key, L"Replacement"), L"\xFFFD");
    EXPECT_EQ(valueOf(doc, key, L"RedLCoordRec"), L"20");  // repeated section merges
    ASSERT_EQ(doc.keys().size(), 1u);
    EXPECT_EQ(doc.keys().begin()->second.path, key);
    // Names come back sorted without regard to case, not in file order: Replacement was read
    // before RedLCoordRec but is listed after it.
    EXPECT_EQ(doc.valueNames(key), (std::vector<std::wstring>{L"CoordUCS", L"CoordUNIT", L"Path",
                                                               L"RedLCoordRec", L"Replacement"}));
}

TEST(IniFormat, EmptyTextIsAnEmptyStore) {
    EXPECT_TRUE(parsed("").empty());
    EXPECT_TRUE(parsed("\n; nothing\n\n").empty());
}

// The NUL case passes its length, 8 bytes of text and 4 NULs, because a plain literal would stop
// at the first NUL. The last case is 7 bytes over the limit: kMaxStoreBytes of x plus the section
// line, A= and the final line break.
TEST(IniFormat, DamagedTextsAreRefused) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"invalid byte", "[K]\nA=\xFF\n"},
        {"overlong form", "[K]\nA=\xC0\xAF\n"},
        {"surrogate", "[K]\nA=\xED\xA0\x80\n"},
        {"truncated sequence", "[K]\nA=\xE5\x9D"},
        {"value before any section", "A=1\n[K]\n"},
        {"line without =", "[K]\njust words\n"},
        {"section without ]", "[K\nA=1\n"},
        {"text after section", "[K] x\n"},
        {"unterminated quote", "[K]\nA=\"open\n"},
        {"unknown escape", "[K]\nA=\"\\q\"\n"},
        {"short hex escape", "[K]\nA=\"\\x4\"\n"},
        {"text after closing quote", "[K]\nA=\"v\" w\n"},
        {"nul bytes", std::string("[K]\nA=1\n\0\0\0\0", 12)},
        {"lone carriage return", "[K]\nA=1\rB=2\n"},
        {"too large", "[K]\nA=" + std::string(kMaxStoreBytes, 'x') + "\n"},
    };
    for (const auto& c : cases) {
        const ParseResult result = parseIni(c.text);
        EXPECT_FALSE(result.document) << c.what;
        EXPECT_FALSE(result.problem.empty()) << c.what;
    }
}
