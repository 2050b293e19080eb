// Reads arbitrary bytes as a settings file; whatever reads back must write and read back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "registry/IniFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zk::registry;
    const ParseResult first = parseIni(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first.document) return 0;
    const ParseResult second = parseIni(writeIni(*first.document));
    if (!second.document || !(*second.document == *first.document)) std::abort();
    return 0;
}
