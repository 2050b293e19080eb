/*
 * Carries out Windows file calls through POSIX ones, after localPath has converted the path.
 */
#include "win/FileApi.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/Utf.h"

namespace zk::win {

std::string localPath(const wchar_t* path) {
    std::string local = path ? wideToUtf8(path) : std::string();
    std::replace(local.begin(), local.end(), '\\', '/');
    return local;
}

}  // namespace zk::win

int _waccess(const wchar_t* path, int mode) {
    // Only bits 2 and 4 may be set; they equal W_OK and R_OK, so mode reaches access unchanged.
    if (!path || (mode & ~6) != 0) {
        errno = EINVAL;
        return -1;
    }
    return ::access(zk::win::localPath(path).c_str(), mode) == 0 ? 0 : -1;
}

BOOL DeleteFileW(LPCWSTR path) {
    if (!path) return FALSE;
    return ::unlink(zk::win::localPath(path).c_str()) == 0 ? TRUE : FALSE;
}
