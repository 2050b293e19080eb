/*
 * Turns proxy graphics into DXF groups, a byte count followed by lines of hex digits, and gathers
 * the bytes from such groups again.
 */
#include "db/proxies/ProxyGraphicsGroups.h"

#include <algorithm>
#include <charconv>

#include "base/HexText.h"

namespace zk::db {

std::vector<KeptGroup> proxyGraphicsGroups(const std::vector<std::uint8_t>& graphics) {
    std::vector<KeptGroup> groups;
    if (graphics.empty()) return groups;
    char size[24];
    // to_chars writes no closing zero, so the end it returns bounds the string.
    const auto end = std::to_chars(size, size + sizeof size, graphics.size()).ptr;
    groups.push_back({92, std::string(size, end)});
    for (std::size_t at = 0; at < graphics.size(); at += kProxyGraphicsChunkBytes) {
        KeptGroup& g = groups.emplace_back();
        g.code = 310;
        appendHex(graphics.data() + at, std::min(kProxyGraphicsChunkBytes, graphics.size() - at), g.text);
    }
    return groups;
}

std::vector<std::uint8_t> proxyGraphicsIn(const std::vector<KeptGroup>& groups) {
    std::vector<std::uint8_t> data;
    std::string_view subclass;
    bool inBraces = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const KeptGroup& g = groups[i];
        if (g.code == 102) inBraces = g.text.starts_with("{");
        if (g.code == 100) subclass = g.text;
        // The count may stand in a 92 or a 160; under other subclasses these codes mean something
        // else.
        if (inBraces || (g.code != 92 && g.code != 160) || (subclass != "AcDbEntity" && subclass != "AcDbProxyEntity"))
            continue;
        std::uint64_t size = 0;
        const auto [end, ec] = std::from_chars(g.text.data(), g.text.data() + g.text.size(), size);
        if (ec != std::errc() || end != g.text.data() + g.text.size()) return {};
        // Reading stops once the counted bytes are there. With a count of 200 and lines of 127
        // bytes, two lines give 254, which are cut to 200; too few lines leave the data shorter
        // than the count.
        for (std::size_t k = i + 1; k < groups.size() && groups[k].code == 310 && data.size() < size; ++k)
            if (!appendHexBytes(groups[k].text, data)) return {};
        if (data.size() > size) data.resize(size);
        return data;
    }
    return data;
}

}  // namespace zk::db
