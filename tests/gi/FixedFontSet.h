// A fixed set of fonts for a test, never the machine's own: a fontconfig file of the test's
// whose only font folder holds DejaVu Sans (TrueType), Noto Sans CJK (PostScript outlines),
// WenQuanYi Zen Hei (TrueType, with Chinese names) and a bitmap font; a host folder whose
// "Fonts" holds two shape fonts; and no printer (CUPS asked at a server that does not exist).
#pragma once
#include <filesystem>
#include <string>

namespace zk::test {

class FixedFontSet {
public:
    FixedFontSet();
    ~FixedFontSet();
    FixedFontSet(const FixedFontSet&) = delete;
    FixedFontSet& operator=(const FixedFontSet&) = delete;

    // False when a font file of the set is not installed (the test should be skipped).
    bool complete() const { return complete_; }
    const std::filesystem::path& folder() const { return root_; }

private:
    std::filesystem::path root_;
    bool complete_ = true;
};

}  // namespace zk::test
