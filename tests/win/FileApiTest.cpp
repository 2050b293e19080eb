/*
 * Runs the Windows-style file calls on a real temporary file with a Chinese name, checking that a
 * wide path joined with backslashes reaches it.
 */
#include <gtest/gtest.h>
#include "TestFiles.h"

#include <filesystem>
#include <fstream>

#include "base/Utf.h"
#include "win/FileApi.h"

namespace fs = std::filesystem;

TEST(FileApi, PlatformPathsWithBackslashesReachLocalFiles) {
    const zk::test::TempDir tmp("win");
    const fs::path& dir = tmp.path;
    fs::create_directory(dir / "Temp");
    std::ofstream(dir / "Temp" / "图-局部地形1.dwg") << "x";
    const std::wstring file = zk::utf8ToWide(dir.string()) + L"\\Temp\\图-局部地形1.dwg";

    EXPECT_EQ(_waccess(file.c_str(), 0), 0);
    EXPECT_EQ(_waccess(file.c_str(), 6), 0);
    EXPECT_EQ(_waccess(file.c_str(), 1), -1);  // not a mode of the platform
    // The order matters: the mode checks need the file present, and the later calls expect failure
    // because this delete removed it.
    EXPECT_TRUE(DeleteFileW(file.c_str()));
    EXPECT_EQ(_waccess(file.c_str(), 0), -1);
    EXPECT_FALSE(DeleteFileW(file.c_str()));
    EXPECT_FALSE(DeleteFile((zk::utf8ToWide(dir.string()) + L"\\Temp").c_str()));  // not a file
}
