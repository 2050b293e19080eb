/*
 * Runs the settings store against real files in a fresh temporary folder and checks both what it
 * returns and what is on disk afterwards. A value is often written through one store and read
 * through a second one on the same path, so that the file and not a store's memory carries it.
 * Other tests change, damage or block the file from outside while a store is in use. The location
 * test works on state shared by the whole process, the path override and environment variables,
 * and has to put it back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "SettingsFolder.h"
#include "registry/SettingsStore.h"

using namespace zk::registry;
namespace fs = std::filesystem;

namespace {

const std::wstring& kKey = zk::test::kSettingsKey;

class SettingsStoreTest : public zk::test::SettingsFolder {};

TEST_F(SettingsStoreTest, WrittenValuesReadBackInAnotherStoreOnTheFile) {
    // Neither parent folder exists yet, so the first write has to create both.
    const fs::path file = dir_ / "new" / "folder" / "registry.ini";
    SettingsStore writer(file);
    std::wstring out = L"untouched";
    // A failed read leaves the output alone. get() depends on this to return its "<missing>".
    EXPECT_FALSE(writer.getValue(kKey, L"CoordUCS", out));
    EXPECT_EQ(out, L"untouched");

    ASSERT_TRUE(writer.setValue(kKey, L"CoordUCS", L"1"));
    // Blanks at both ends and an equals sign inside the value would be lost or split by a careless
    // parser.
    ASSERT_TRUE(writer.setValue(kKey, L"Formula", L"  a = b "));
    ASSERT_TRUE(writer.setValue(kKey, L"Layer", L"坐标标注"));
    // This key is kKey in lower case plus Sub, so it must join the existing branch and show up
    // below as its subkey.
    ASSERT_TRUE(writer.setValue(L"software\\marblekit\\tirel\\v9\\Sub", L"x", L"1"));
    ASSERT_TRUE(fs::exists(file));

    SettingsStore reader(file);
    EXPECT_EQ(get(reader, L"coorducs"), L"1");
    EXPECT_EQ(get(reader, L"FORMULA"), L"  a = b ");
    EXPECT_EQ(get(reader, L"Layer"), L"坐标标注");
    // Lookup ignores case, but names are listed in the spelling they were written with.
    EXPECT_EQ(reader.valueNames(kKey), (std::vector<std::wstring>{L"CoordUCS", L"Formula", L"Layer"}));
    EXPECT_EQ(reader.subKeys(kKey), (std::vector<std::wstring>{L"Sub"}));

    ASSERT_TRUE(reader.deleteValue(kKey, L"layer"));
    EXPECT_FALSE(reader.deleteValue(kKey, L"layer"));
    // No value was written directly under this key. Deleting it takes everything below along, V9
    // and its Sub included.
    ASSERT_TRUE(reader.deleteKey(L"SOFTWARE\\MarbleKit"));
    EXPECT_FALSE(reader.deleteKey(L"SOFTWARE\\MarbleKit"));
    EXPECT_EQ(get(writer, L"CoordUCS"), L"<missing>");  // the writer sees the change on disk
    EXPECT_TRUE(SettingsStore(file).subKeys(L"").empty());
    // No temporary files are left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsStoreTest, ChangesByAnotherWriterAreSeen) {
    const fs::path file = dir_ / "registry.ini";
    SettingsStore store(file);
    ASSERT_TRUE(store.setValue(kKey, L"CoordUCS", L"0"));
    EXPECT_EQ(get(store, L"CoordUCS"), L"0");

    put(file, "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=2\nCoordUNIT=1\n");
    EXPECT_EQ(get(store, L"CoordUCS"), L"2");
    // Rewritten in place within the same clock tick, same size: seen all the same.
    put(file, "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=3\nCoordUNIT=1\n");
    EXPECT_EQ(get(store, L"CoordUCS"), L"3");
    // A later write keeps what the other writer added.
    ASSERT_TRUE(store.setValue(kKey, L"RedLCoordRec", L"20"));
    // CoordUNIT came only from the text put() wrote, so finding it shows that setValue built on
    // the current file.
    SettingsStore reader(file);
    EXPECT_EQ(get(reader, L"CoordUNIT"), L"1");
    EXPECT_EQ(get(reader, L"RedLCoordRec"), L"20");

    // With the file gone, the store must not answer from values it read earlier.
    fs::remove(file);
    EXPECT_EQ(get(store, L"CoordUCS"), L"<missing>");
}

TEST_F(SettingsStoreTest, DamagedFileReadsEmptyAndIsMovedAsideBeforeTheFirstWrite) {
    // In turn: a byte that cannot occur in UTF-8, a value before any section, a line without an
    // equals sign, trailing NULs, and 16 MiB of semicolons. The explicit length 48 keeps the NULs:
    // 41 bytes of text, the 6 written out and the literal's own terminator.
    const std::string damaged[] = {
        "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=\xFF\n",
        "CoordUCS=1\n[SOFTWARE\\MarbleKit\\Tirel\\V9]\n",
        "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=1\ngarbage line\n",
        std::string("[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=1\n\0\0\0\0\0\0", 48),
        "[SOFTWARE\\MarbleKit\\Tirel\\V9]\nCoordUCS=1\n" + std::string(16u << 20, ';'),
    };
    const fs::path file = dir_ / "registry.ini";
    // This name is taken from the start, so the store has to go on to numbered names.
    put(file.string() + ".damaged", "an older damaged file");
    int n = 0;
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(n);
        put(file, bytes);
        SettingsStore store(file);
        EXPECT_EQ(get(store, L"CoordUCS"), L"<missing>");
        EXPECT_TRUE(store.subKeys(L"").empty());
        EXPECT_EQ(contents(file), bytes);  // reading changes nothing
        EXPECT_FALSE(store.deleteValue(kKey, L"CoordUCS"));
        EXPECT_EQ(contents(file), bytes);

        testing::internal::CaptureStderr();
        ASSERT_TRUE(store.setValue(kKey, L"CoordUNIT", L"1"));
        const std::string warning = testing::internal::GetCapturedStderr();

        // The first round expects .damaged.1 and the fifth .damaged.5, because the files moved
        // aside earlier stay in the folder.
        const fs::path aside = file.string() + ".damaged." + std::to_string(++n);
        EXPECT_EQ(contents(aside), bytes);
        EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(aside.string()), std::string::npos) << warning;
        EXPECT_EQ(get(SettingsStore(file), L"CoordUNIT"), L"1");
        EXPECT_EQ(get(SettingsStore(file), L"CoordUCS"), L"<missing>");

        testing::internal::CaptureStderr();
        ASSERT_TRUE(store.setValue(kKey, L"CoordUCS", L"2"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // warned once
    }
    EXPECT_EQ(contents(file.string() + ".damaged"), "an older damaged file");
}

TEST_F(SettingsStoreTest, FailedWriteKeepsTheOldFileAndValues) {
    const fs::path file = dir_ / "registry.ini";
    SettingsStore store(file);
    ASSERT_TRUE(store.setValue(kKey, L"CoordUCS", L"1"));
    const std::string before = contents(file);

    // A file size limit makes the write fail, for root as well.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowering just the soft limit lets it be raised again without privileges. The 1000 characters
    // below cannot fit in 256 bytes.
    small.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // googletest captures stderr in a file, which comes under the same limit, so "not saved" must
    // appear within the first 256 bytes.
    testing::internal::CaptureStderr();
    const bool written = store.setValue(kKey, L"Long", std::wstring(1000, L'x'));
    const std::string warning = testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(warning.find("not saved"), std::string::npos) << warning;
    EXPECT_EQ(contents(file), before);
    // The rejected value must not linger in the store's memory either.
    EXPECT_EQ(get(store, L"Long"), L"<missing>");
    EXPECT_EQ(get(store, L"CoordUCS"), L"1");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // A folder that cannot be made: its parent is a regular file.
    put(dir_ / "plain", "x");
    SettingsStore blocked(dir_ / "plain" / "registry.ini");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(blocked.setValue(kKey, L"CoordUCS", L"1"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
    EXPECT_EQ(get(blocked, L"CoordUCS"), L"<missing>");
    EXPECT_EQ(contents(dir_ / "plain"), "x");
}

// Sets an environment variable for the length of a scope, or unsets it when the value is empty,
// then restores the earlier state. It keeps the name as a bare pointer, so the name must outlive
// it; string literals do.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied at once, since changing the variable may invalidate what getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(SettingsStoreTest, LocationFollowsTheCommandLineThenTheEnvironment) {
    const struct {
        std::string registry, xdg, home;
        fs::path expected;
    } cases[] = {
        {"/r/reg.ini", "/x", "/h", "/r/reg.ini"},
        {"", "/x", "/h", "/x/zelkova/registry.ini"},
        {"", "relative/x", "/h", "/h/.config/zelkova/registry.ini"},
        {"", "", "/h", "/h/.config/zelkova/registry.ini"},
    };
    // Clears the process-wide override, which would otherwise win over every environment variable
    // set below.
    SettingsStore::setStorePath({});
    for (const auto& c : cases) {
        ScopedEnv registry("ZELKOVA_REGISTRY", c.registry), xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(SettingsStore().path(), c.expected) << c.registry << "|" << c.xdg << "|" << c.home;
        EXPECT_EQ(SettingsStore::current().path(), c.expected);
    }

    ScopedEnv registry("ZELKOVA_REGISTRY", (dir_ / "env.ini").string());
    ASSERT_TRUE(SettingsStore::current().setValue(kKey, L"CoordUCS", L"1"));
    EXPECT_EQ(get(SettingsStore(dir_ / "env.ini"), L"CoordUCS"), L"1");

    // ZELKOVA_REGISTRY still names env.ini here, so this shows the given path winning. Clearing it
    // afterwards brings the value in env.ini back and leaves no override for later tests.
    SettingsStore::setStorePath(dir_ / "given.ini");
    EXPECT_EQ(SettingsStore::current().path(), dir_ / "given.ini");
    EXPECT_EQ(get(SettingsStore::current(), L"CoordUCS"), L"<missing>");
    SettingsStore::setStorePath({});
    EXPECT_EQ(get(SettingsStore::current(), L"CoordUCS"), L"1");
}

}  // namespace
