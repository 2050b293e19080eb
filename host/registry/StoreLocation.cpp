/*
 * Works out the default settings file afresh on each call. ZELKOVA_REGISTRY wins and is used as
 * given, then comes XDG_CONFIG_HOME, then .config in the home folder; with none of them the path
 * is empty.
 */
#include "registry/StoreLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zk::registry {

namespace {

// A variable set to nothing counts as unset.
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path homeFolder() {
    if (const char* home = environment("HOME")) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir) {
        // pw_dir points into buffer, so it is copied into the returned path before buffer goes.
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path defaultStorePath() {
    if (const char* file = environment("ZELKOVA_REGISTRY")) return file;
    std::filesystem::path config;
    // A relative XDG_CONFIG_HOME is ignored in favour of the home folder.
    if (const char* xdg = environment("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        config = xdg;
    } else if (std::filesystem::path home = homeFolder(); !home.empty()) {
        config = home / ".config";
    } else {
        return {};
    }
    return config / "zelkova" / "registry.ini";
}

}  // namespace zk::registry
