// The Windows file calls the module makes. Paths may be written with '\' as on the platform;
// they are turned into '/' paths here.
#pragma once
#include <string>

#include "win/WinTypes.h"

namespace zk::win {
// The platform path as a local path in UTF-8, '\' turned into '/'.
std::string localPath(const wchar_t* path);
}  // namespace zk::win

// 0 when the file exists and allows the access (0 exists, 2 write, 4 read, 6 both), else -1.
int _waccess(const wchar_t* path, int mode);
BOOL DeleteFileW(LPCWSTR path);

#define _taccess _waccess
#define DeleteFile DeleteFileW
