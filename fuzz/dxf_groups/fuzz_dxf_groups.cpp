// Reads every group of the input and decodes its value as the code's type says. The first
// byte picks the code page strings are decoded with, so the converters get fuzzed too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dxf/DxfError.h"
#include "dxf/GroupReader.h"

namespace {
constexpr std::string_view kCodePages[] = {"ANSI_1252", "ANSI_936", "ANSI_950", "ANSI_932",
                                           "ANSI_949",  "ANSI_1258", "DOS437",  "UTF-8"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk::dxf;
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        auto reader = GroupReader::fromMemory(input, {.maxLine = 4096});
        reader.setCodePage(CodePage(kCodePages[data[0] % std::size(kCodePages)]));
        Group g;
        int pushed = 0;
        while (reader.next(g)) {
            if (g.code == 0 && g.value == "EOF") break;
            if (g.code == 999 && pushed++ % 2 == 0) reader.pushBack(g);
            try {
                switch (groupType(g.code)) {
                    case GroupType::Double: (void)g.asDouble(); break;
                    case GroupType::Int16:
                    case GroupType::Int32:
                    case GroupType::Int64: (void)g.asInt(); break;
                    case GroupType::Bool: (void)g.asBool(); break;
                    case GroupType::Handle: (void)g.asHandle(); break;
                    case GroupType::String:
                    case GroupType::Binary: (void)g.asString(); break;
                }
            } catch (const DxfError&) {
                // A bad value does not stop the reading of the groups after it.
            }
        }
    } catch (const DxfError&) {
    }
    return 0;
}
