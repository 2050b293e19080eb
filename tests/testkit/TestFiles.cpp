/*
 * Gives tests temporary folders, whole-file reading and writing, and paths into the source tree. A
 * failed folder or a missing source root throws, while reading and writing report nothing.
 */
#include "TestFiles.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace zk::test {

TempDir::TempDir(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("zk-" + std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot make a folder " + pattern);
    path = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::filesystem::path sourcePath(std::string_view relative) {
    const char* root = std::getenv("ZK_SOURCE_DIR");
    // An empty value counts as unset; otherwise the path would silently become relative.
    if (root == nullptr || *root == 0) throw std::runtime_error("ZK_SOURCE_DIR is not set: run the tests with ctest");
    return std::filesystem::path(root) / relative;
}

}  // namespace zk::test
