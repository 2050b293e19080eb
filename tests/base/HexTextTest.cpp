#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/HexText.h"

namespace {

// Every byte value goes out as its two upper-case digits, after what the text already held, and
// reads back as the same bytes.
TEST(HexText, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> bytes(256);
    std::string expected = "kept";
    for (int b = 0; b < 256; ++b) {
        bytes[b] = static_cast<std::uint8_t>(b);
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", b);
        expected += pair;
    }
    std::string text = "kept";
    zk::appendHex(bytes.data(), bytes.size(), text);
    EXPECT_EQ(text, expected);

    std::vector<std::uint8_t> back;
    ASSERT_TRUE(zk::appendHexBytes(std::string_view(text).substr(4), back));
    EXPECT_EQ(back, bytes);
}

TEST(HexText, RefusesOddOrForeignDigits) {
    for (const char* bad : {"ABC", "0G", "1 "}) {
        std::vector<std::uint8_t> out{7};
        EXPECT_FALSE(zk::appendHexBytes(bad, out)) << bad;
        EXPECT_EQ(out, std::vector<std::uint8_t>{7}) << bad;
    }
}

}  // namespace
