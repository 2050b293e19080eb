// Where the settings file lives when the application names none.
#pragma once
#include <filesystem>

namespace zk::registry {

// $ZELKOVA_REGISTRY, else $XDG_CONFIG_HOME/zelkova/registry.ini (an absolute XDG_CONFIG_HOME
// only), else ~/.config/zelkova/registry.ini; empty when not even a home folder is known.
std::filesystem::path defaultStorePath();

}  // namespace zk::registry
