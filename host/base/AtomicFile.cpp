#include "base/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace zk {
namespace {

// The process's umask, read once: umask() can only be read by setting it.
mode_t processUmask() {
    static const mode_t mask = [] {
        mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return mask;
}

// The file that path names, following symbolic links, so that a save through a link
// replaces the file it names and keeps the link.
std::filesystem::path followLinks(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(file, ec); ++hops) {
        std::filesystem::path next = std::filesystem::read_symlink(file, ec);
        if (ec) break;
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return file;
}

// Whether name is a temporary of the file NAME: ".NAME.saving-" and the six characters mkostemp adds.
bool isTemporaryOf(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
           std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Removes the temporaries of saves of that file that no live writer holds: a writer locks its
// temporary for as long as it writes, so an unlocked one was left by a save that was killed.
void removeStaleTemporaries(const std::filesystem::path& dir, const std::string& prefix) {
    DIR* folder = ::opendir(dir.c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryOf(entry->d_name, prefix)) continue;
        const int fd = ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
}

// A file this process may not replace: read-only, or not writable by this user.
bool readOnly(const std::filesystem::path& file, const struct stat& st) {
    return S_ISREG(st.st_mode) && ((st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0);
}

// Closes the last hold on a file just replaced: the file system frees its blocks then, which
// takes a while for a large file (about 0.5 ms a megabyte here). Done on a thread of its own
// so that the caller goes on meanwhile; inline when no thread can be had.
void releaseReplaced(int fd) {
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

}  // namespace

void AtomicFile::open(const std::filesystem::path& target, mode_t newFileMode) {
    rollback();
    m_target = target;
    if (m_target.filename().empty()) fail("cannot create", EISDIR);
    struct stat st {};  // of the file a link names, as stat follows links
    const bool exists = ::stat(m_target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        int fd = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) fail("cannot open", errno);
        m_fd = fd;
        m_direct = true;
        m_written = 0;
        return;
    }
    if (exists && readOnly(m_target, st)) fail("cannot replace the read-only file", EACCES);
    m_replaced = followLinks(m_target);
    std::filesystem::path dir = m_replaced.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = "." + m_replaced.filename().string() + ".saving-";
    removeStaleTemporaries(dir, prefix);
    for (;;) {
        std::string name = dir / (prefix + "XXXXXX");
        int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) fail("cannot create", errno);
        m_fd = fd;
        m_temp = name;
        // Locked before anything is written; a save that took it for stale in between removed
        // it, and another is made.
        struct stat mine {}, named {};
        if (::flock(m_fd, LOCK_EX) != 0) fail("cannot create", errno);
        if (::fstat(m_fd, &mine) == 0 && ::stat(name.c_str(), &named) == 0 && mine.st_ino == named.st_ino &&
            mine.st_dev == named.st_dev)
            break;
        ::close(m_fd);
        m_fd = -1;
        m_temp.clear();
    }
    m_written = 0;
    // The new file gets the old one's permissions, or those a new file would get.
    mode_t mode = exists ? (st.st_mode & 07777) : (newFileMode & ~processUmask());
    if (::fchmod(m_fd, mode) != 0) fail("cannot create", errno);
}

void AtomicFile::write(std::string_view data) {
    if (m_fd < 0) throw std::logic_error("AtomicFile::write: no file is open");
    while (!data.empty()) {
        ssize_t n = ::write(m_fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", errno);
        }
        data.remove_prefix(static_cast<size_t>(n));
        // Start writing the new data to the disk now, so that commit's sync waits for less.
        if (!m_direct) ::sync_file_range(m_fd, m_written, n, SYNC_FILE_RANGE_WRITE);
        m_written += static_cast<off_t>(n);
    }
}

void AtomicFile::commit() {
    if (m_fd < 0) throw std::logic_error("AtomicFile::commit: no file is open");
    if (m_direct) {
        int fd = m_fd;
        m_fd = -1;
        m_direct = false;
        if (::close(fd) != 0) fail("cannot write", errno);
        return;
    }
    if (::fsync(m_fd) != 0) fail("cannot write", errno);
    // Held across the rename, so that freeing the old content does not hold up the save.
    const int old = ::open(m_replaced.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // Renamed while still open, so that the lock holds until the temporary is the target.
    if (::rename(m_temp.c_str(), m_replaced.c_str()) != 0) {
        if (old >= 0) ::close(old);
        fail("cannot replace", errno);
    }
    m_temp.clear();
    if (old >= 0) releaseReplaced(old);
    ::close(m_fd);  // the data is on the disk: fsync said so
    m_fd = -1;
    // Make the rename itself durable; the data is in place whatever this gives.
    std::filesystem::path dir = m_replaced.parent_path();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void AtomicFile::rollback() noexcept {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_direct = false;
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

void AtomicFile::fail(const char* what, int err) {
    rollback();
    throw std::system_error(err, std::generic_category(), std::string(what) + " '" + m_target.string() + "'");
}

}  // namespace zk
