// A settings store of its own for a test, in a fresh temporary file.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "registry/SettingsStore.h"

namespace zk::test {

// Gives the running test its own store file and makes it the current store until the object dies.
// The path is process-wide, so only one may live at a time, and only inside a test, since the name
// comes from current_test_info().
class RegistryFile {
public:
    RegistryFile() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("zk-registry-") + info->test_suite_name() + "-" + info->name() + ".ini";
        // Parameterised tests have slashes in their names, which would be read as directories.
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::path(::testing::TempDir()) / name;
        // A file left by an interrupted run would otherwise supply old values.
        std::filesystem::remove(path_);
        zk::registry::SettingsStore::setStorePath(path_);
    }
    ~RegistryFile() {
        // The store lets go of the path before its file is deleted.
        zk::registry::SettingsStore::setStorePath({});
        std::filesystem::remove(path_);
    }
    RegistryFile(const RegistryFile&) = delete;
    RegistryFile& operator=(const RegistryFile&) = delete;

    zk::registry::SettingsStore& store() { return zk::registry::SettingsStore::current(); }

private:
    std::filesystem::path path_;
};

}  // namespace zk::test
