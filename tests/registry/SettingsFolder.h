// A fresh folder for settings files, and what the settings tests read and write in it.
#pragma once
#include <gtest/gtest.h>
#include "TestFiles.h"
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
    static std::string contents(const std::filesystem::path& file) { return readFile(file); }
    static void put(const std::filesystem::path& file, const std::string& bytes) { writeFile(file, bytes); }
    // The value under kSettingsKey, or "<missing>".
    static std::wstring get(const zk::registry::SettingsStore& store, std::wstring_view name) {
        std::wstring out = L"<missing>";
        store.getValue(kSettingsKey, name, out);
        return out;
    }

    TempDir tmp_{"registry"};
    const std::filesystem::path dir_ = tmp_.path;
};

}  // namespace zk::test
