// A fresh folder for settings files, and what the settings tests read and write in it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "registry/SettingsStore.h"

namespace zk::test {

inline const std::wstring kSettingsKey = L"SOFTWARE\\MarbleKit\\Tirel\\V9";

class SettingsFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zk-registry-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void put(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The value under kSettingsKey, or "<missing>".
    static std::wstring get(const zk::registry::SettingsStore& store, std::wstring_view name) {
        std::wstring out = L"<missing>";
        store.getValue(kSettingsKey, name, out);
        return out;
    }

    std::filesystem::path dir_;
};

}  // namespace zk::test
