// Files for tests: a folder of a test's own, reading and writing whole files, and the fixtures
// kept in the source tree.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace zk::test {

// A new empty folder of its own under the system's temporary folder ("zk-PREFIX-XXXXXX"),
// removed with all it holds afterwards.
struct TempDir {
    explicit TempDir(std::string_view prefix = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    std::filesystem::path path;
};

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Writes the bytes as the whole file.
void writeFile(const std::filesystem::path& path, std::string_view content);

// A file or folder of the source tree (ZK_SOURCE_DIR, which ctest sets), e.g.
// sourcePath("examples/annotations.dxf"); throws when ZK_SOURCE_DIR is not set.
std::filesystem::path sourcePath(std::string_view relative);

}  // namespace zk::test
