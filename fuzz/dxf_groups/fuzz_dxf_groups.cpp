// Reads every group of the input and decodes its value as the code's type says. The first
// byte picks the code page strings are decoded with, so the converters get fuzzed too, and
// the size of the blocks a file is read in. The input is read twice, from memory and as a
// file (split and parsed ahead on the reader's threads): both must give the same groups,
// values and error.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/DxfError.h"
#include "dxf/GroupReader.h"

namespace {
using namespace zk::dxf;

constexpr std::string_view kCodePages[] = {"ANSI_1252", "ANSI_936", "ANSI_950", "ANSI_932",
                                           "ANSI_949",  "ANSI_1258", "DOS437",  "UTF-8"};

// The value as the code's type reads it, or the error it gives.
std::string decoded(const Group& g) {
    try {
        switch (groupType(g.code)) {
            case GroupType::Double: return std::to_string(g.asDouble());
            case GroupType::Int16:
            case GroupType::Int32:
            case GroupType::Int64: return std::to_string(g.asInt());
            case GroupType::Bool: return std::to_string(g.asBool());
            case GroupType::Handle: return std::to_string(g.asHandle());
            case GroupType::String:
            case GroupType::Binary: return g.asString();
        }
    } catch (const DxfError& e) {
        // A bad value does not stop the reading of the groups after it.
        return e.what();
    }
    return {};
}

// What a reader gives: a line a group, then the error that ended the reading, if any.
std::vector<std::string> readAll(GroupReader& reader, std::uint8_t selector) {
    reader.setCodePage(CodePage(kCodePages[selector % std::size(kCodePages)]));
    std::vector<std::string> out;
    try {
        Group g;
        int pushed = 0;
        while (reader.next(g)) {
            if (g.code == 0 && g.value == "EOF") break;
            if (g.code == 999 && pushed++ % 2 == 0) reader.pushBack(g);
            out.push_back(std::to_string(g.code) + " " + std::to_string(g.line) + " " + std::string(g.value) +
                          " -> " + decoded(g));
        }
    } catch (const DxfError& e) {
        out.push_back(std::string("error: ") + e.what());
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ReaderLimits limits{.bufferSize = 1 + data[0] % 61u, .maxLine = 4096};
    std::vector<std::string> fromMemory;
    try {
        auto reader = GroupReader::fromMemory(input, limits);
        fromMemory = readAll(reader, data[0]);
    } catch (const DxfError& e) {
        fromMemory = {std::string("error: ") + e.what()};
    }

    int fd = memfd_create("fuzz-dxf", MFD_CLOEXEC);
    if (fd < 0) return 0;
    if (write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
        close(fd);
        return 0;
    }
    std::vector<std::string> fromFile;
    try {
        auto reader = GroupReader::openFile("/proc/self/fd/" + std::to_string(fd), limits);
        fromFile = readAll(reader, data[0]);
    } catch (const DxfError& e) {
        fromFile = {std::string("error: ") + e.what()};
    }
    close(fd);
    if (fromFile != fromMemory) std::abort();
    return 0;
}
