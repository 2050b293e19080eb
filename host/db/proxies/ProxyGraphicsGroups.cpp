#include "db/proxies/ProxyGraphicsGroups.h"

#include <algorithm>
#include <charconv>

#include "base/HexText.h"

namespace zk::db {

namespace {
constexpr std::size_t kChunkBytes = 127;
}

std::vector<KeptGroup> proxyGraphicsGroups(const std::vector<std::uint8_t>& graphics) {
    std::vector<KeptGroup> groups;
    proxyGraphicsGroupsInto(graphics, groups);
    return groups;
}

void proxyGraphicsGroupsInto(const std::vector<std::uint8_t>& graphics, std::vector<KeptGroup>& groups) {
    if (graphics.empty()) {
        groups.clear();
        return;
    }
    const std::size_t chunks = (graphics.size() + kChunkBytes - 1) / kChunkBytes;
    groups.resize(1 + chunks);
    char size[24];
    const auto end = std::to_chars(size, size + sizeof size, graphics.size()).ptr;
    groups[0].code = 92;
    groups[0].text.assign(size, end);
    for (std::size_t i = 0; i < chunks; ++i) {
        const std::size_t at = i * kChunkBytes;
        KeptGroup& g = groups[1 + i];
        g.code = 310;
        g.text.clear();
        appendHex(graphics.data() + at, std::min(kChunkBytes, graphics.size() - at), g.text);
    }
}

std::vector<std::uint8_t> proxyGraphicsIn(const std::vector<KeptGroup>& groups) {
    std::vector<std::uint8_t> data;
    std::string_view subclass;
    bool inBraces = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const KeptGroup& g = groups[i];
        if (g.code == 102) inBraces = g.text.starts_with("{");
        if (g.code == 100) subclass = g.text;
        if (inBraces || (g.code != 92 && g.code != 160) || (subclass != "AcDbEntity" && subclass != "AcDbProxyEntity"))
            continue;
        std::uint64_t size = 0;
        const auto [end, ec] = std::from_chars(g.text.data(), g.text.data() + g.text.size(), size);
        if (ec != std::errc() || end != g.text.data() + g.text.size()) return {};
        for (std::size_t k = i + 1; k < groups.size() && groups[k].code == 310 && data.size() < size; ++k)
            if (!appendHexBytes(groups[k].text, data)) return {};
        if (data.size() > size) data.resize(size);
        return data;
    }
    return data;
}

}  // namespace zk::db
