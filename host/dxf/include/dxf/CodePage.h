// The code page of a DXF file's strings and the decoding of DXF string values to UTF-8.
#pragma once
#include <iconv.h>

#include <string>
#include <string_view>

namespace zk::dxf {

// A $DWGCODEPAGE code page ("ANSI_936", "ANSI_1252", "DOS437", ...) or UTF-8.
// Decoding keeps iconv state, so one object must not be used by two threads at once.
class CodePage {
public:
    // Names are matched without regard to case; an unknown name reads as ANSI_1252 and
    // known() tells the caller so.
    explicit CodePage(std::string_view dwgCodePage = "ANSI_1252");
    // The code page of a drawing's strings: UTF-8 from R2007 (AC1021) on, whatever
    // $DWGCODEPAGE says; before that the one $DWGCODEPAGE names; undeclared() when the file
    // names neither.
    static CodePage forDrawing(std::string_view acadVer, std::string_view dwgCodePage);
    static CodePage utf8();
    // For files that name no code page (no header, as scripts write them): a string that is
    // valid UTF-8 is read as UTF-8, any other as ANSI_1252.
    static CodePage undeclared();

    CodePage(CodePage&& other) noexcept;
    CodePage& operator=(CodePage&& other) noexcept;
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;
    ~CodePage();

    const std::string& name() const { return name_; }  // as given, e.g. "ANSI_936"
    bool known() const { return known_; }
    bool isUtf8() const { return iconvName_ == nullptr; }

    // Appends the UTF-8 form of bytes in this code page; bytes that are not valid in it
    // become U+FFFD. Pure ASCII is copied without conversion.
    void decode(std::string_view bytes, std::string& out) const;

    // Appends the text of a DXF string value: decoded from this code page, then with the
    // escapes \U+XXXX (UTF-16 unit, surrogate pairs joined), \M+nXXXX (a double-byte
    // character of code page n: 1 Shift-JIS, 2 Big5, 3 Wansung, 4 Johab, 5 GB2312) and the
    // caret notation (^J newline, ^M carriage return, ^I tab, "^ " caret; ^@.. ^_ are the
    // control characters 0..31) turned into the characters they stand for. Malformed
    // escapes are kept as written.
    void decodeText(std::string_view raw, std::string& out) const;

private:
    std::string name_;
    const char* iconvName_;  // null for UTF-8
    bool known_;
    bool utf8WhenValid_ = false;
    mutable iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
    mutable bool opened_ = false;
};

}  // namespace zk::dxf
