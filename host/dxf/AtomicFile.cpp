#include "dxf/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zk::dxf {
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

}  // namespace

void AtomicFile::open(const std::filesystem::path& target) {
    rollback();
    target_ = target;
    if (target_.filename().empty()) fail("cannot create", EISDIR);
    struct stat st {};  // of the file a link names, as stat follows links
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        int fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) fail("cannot open", errno);
        fd_ = fd;
        direct_ = true;
        written_ = 0;
        return;
    }
    replaced_ = followLinks(target_);
    std::filesystem::path dir = replaced_.parent_path();
    std::string hidden = ".";
    hidden += replaced_.filename().string();
    hidden += ".XXXXXX";
    std::string name = (dir.empty() ? std::filesystem::path(".") : dir) / hidden;
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) fail("cannot create", errno);
    fd_ = fd;
    temp_ = name;
    written_ = 0;
    // The new file gets the old one's permissions, or those a new file would get.
    mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~processUmask());
    if (::fchmod(fd_, mode) != 0) fail("cannot create", errno);
}

void AtomicFile::write(std::string_view data) {
    if (fd_ < 0) throw std::logic_error("AtomicFile::write: no file is open");
    while (!data.empty()) {
        ssize_t n = ::write(fd_, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", errno);
        }
        data.remove_prefix(static_cast<size_t>(n));
        // Start writing the new data to the disk now, so that commit's sync waits for less.
        if (!direct_) ::sync_file_range(fd_, written_, n, SYNC_FILE_RANGE_WRITE);
        written_ += static_cast<off_t>(n);
    }
}

void AtomicFile::commit() {
    if (fd_ < 0) throw std::logic_error("AtomicFile::commit: no file is open");
    if (direct_) {
        int fd = fd_;
        fd_ = -1;
        direct_ = false;
        if (::close(fd) != 0) fail("cannot write", errno);
        return;
    }
    if (::fsync(fd_) != 0) fail("cannot write", errno);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail("cannot write", errno);
    if (::rename(temp_.c_str(), replaced_.c_str()) != 0) fail("cannot replace", errno);
    temp_.clear();
    // Make the rename itself durable; the data is in place whatever this gives.
    std::filesystem::path dir = replaced_.parent_path();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void AtomicFile::rollback() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    direct_ = false;
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void AtomicFile::fail(const char* what, int err) {
    rollback();
    throw std::system_error(err, std::generic_category(), std::string(what) + " '" + target_.string() + "'");
}

}  // namespace zk::dxf
