// The settings file under conditions a user does not plan for: files that cannot be used,
// things that are not files, links, read-only files, several writers at once, deep key paths.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SettingsFolder.h"
#include "base/Utf.h"
#include "registry/SettingsStore.h"

using namespace zk::registry;
namespace fs = std::filesystem;

namespace {

const std::wstring& kKey = zk::test::kSettingsKey;

class SettingsFileSafety : public zk::test::SettingsFolder {};

// Each unusable file is reported once, naming it, and the defaults are used; reading it again
// says nothing more. The file itself is left as it is.
TEST_F(SettingsFileSafety, UnusableFileIsReportedOnceAndLeftAlone) {
    const struct {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"garbled", "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=1\n%%%%\n", "line 3"},
        {"NUL bytes", "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=1" + std::string(2, '\0'), "control character"},
        {"not UTF-8", "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=\xB0\xD7\n", "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir_ / "registry.ini";
        put(file, c.bytes);
        SettingsStore store(file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(get(store, L"CoordUCS"), L"<missing>");
        EXPECT_EQ(get(store, L"CoordUCS"), L"<missing>");
        store.subKeys(L"");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find(file.string()), said.rfind(file.string())) << said;  // once
        EXPECT_NE(said.find("warning: the settings file " + file.string() + " cannot be used"), std::string::npos)
            << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        EXPECT_NE(said.find("default"), std::string::npos) << said;
        EXPECT_EQ(contents(file), c.bytes);
    }
}

// A folder, a pipe or a device is never opened for its settings nor replaced (a pipe would
// block a reader for good).
TEST_F(SettingsFileSafety, AnythingButARegularFileIsRefused) {
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir_ / "device");
    for (const char* name : {"folder", "pipe", "device"}) {
        SCOPED_TRACE(name);
        const fs::path file = dir_ / name;
        SettingsStore store(file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(get(store, L"CoordUCS"), L"<missing>");
        EXPECT_FALSE(store.setValue(kKey, L"CoordUCS", L"1"));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(file.string() + " cannot be used (not a regular file)"), std::string::npos) << said;
        EXPECT_NE(said.find("not saved"), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "device"));
}

// A settings file reached through a link: the file it names is changed, the link stays.
TEST_F(SettingsFileSafety, WritingThroughALinkKeepsTheLink) {
    fs::create_directory(dir_ / "real");
    put(dir_ / "real" / "registry.ini", "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUNIT=1\n");
    fs::create_symlink("real/registry.ini", dir_ / "registry.ini");
    SettingsStore store(dir_ / "registry.ini");
    ASSERT_TRUE(store.setValue(kKey, L"CoordUCS", L"2"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "registry.ini"));
    SettingsStore real(dir_ / "real" / "registry.ini");
    EXPECT_EQ(get(real, L"CoordUCS"), L"2");
    EXPECT_EQ(get(real, L"CoordUNIT"), L"1");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);
}

// A read-only settings file is the user's way to keep settings as they are: it is not replaced.
TEST_F(SettingsFileSafety, ReadOnlyFileIsNotReplaced) {
    const fs::path file = dir_ / "registry.ini";
    const std::string before = "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=1\n";
    put(file, before);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    SettingsStore store(file);
    EXPECT_EQ(get(store, L"CoordUCS"), L"1");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.setValue(kKey, L"CoordUCS", L"2"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("read-only"), std::string::npos) << said;
    EXPECT_EQ(contents(file), before);
    EXPECT_EQ(get(store, L"CoordUCS"), L"1");
}

// Several processes writing at once: every value written is there at the end.
TEST_F(SettingsFileSafety, ConcurrentWritersLoseNothing) {
    const fs::path file = dir_ / "registry.ini";
    constexpr int kWriters = 6, kWrites = 20;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SettingsStore store(file);
            bool ok = true;
            for (int i = 0; i < kWrites; ++i)
                ok = store.setValue(kKey, L"W" + std::to_wstring(w) + L"_" + std::to_wstring(i), L"x") && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(SettingsStore(file).valueNames(kKey).size(), static_cast<size_t>(kWriters * kWrites));
}

// Key paths thousands of levels deep are read, written and spelt as shallow ones are.
TEST_F(SettingsFileSafety, DeepKeyPathsKeepTheirSpelling) {
    std::wstring deep = L"SOFTWARE\\MarbleKit";
    for (int i = 0; i < 5000; ++i) deep += L"\\K" + std::to_wstring(i);
    const fs::path file = dir_ / "registry.ini";
    SettingsStore store(file);
    ASSERT_TRUE(store.setValue(deep, L"Depth", L"5000"));
    std::wstring lower = deep.substr(0, deep.size() / 2);
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    const std::wstring below = lower.substr(0, lower.rfind(L'\\')) + L"\\New";
    ASSERT_TRUE(store.setValue(below, L"x", L"1"));

    SettingsStore reader(file);
    std::wstring out;
    ASSERT_TRUE(reader.getValue(deep, L"depth", out));
    EXPECT_EQ(out, L"5000");
    // The new key took the spelling of the part of its path that was there.
    const std::wstring parent = deep.substr(0, deep.size() / 2);
    const std::wstring parentPath = parent.substr(0, parent.rfind(L'\\'));
    const std::vector<std::wstring> subs = reader.subKeys(parentPath);
    EXPECT_NE(std::find(subs.begin(), subs.end(), L"New"), subs.end());
    EXPECT_NE(contents(file).find(zk::wideToUtf8(parentPath) + "\\New]"), std::string::npos);
}

}  // namespace
