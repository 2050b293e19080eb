// Replacing a small file so that readers see either the old or the new content, never a mix.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace zk::registry {

// Writes bytes to a temporary file beside path, flushes it to disk and renames it over path;
// makes missing folders first. An existing file keeps its permissions; a new one is 0600.
// On failure the old file is left as it was, the temporary file is removed and error says why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace zk::registry
