/*
 * Serves settings from a cached document and writes changes back to disk. Reads go through
 * refresh, which loads again only when the path or stamp differs or the stamp is too fresh to rely
 * on. Changes go through change, which loads under the folder lock, edits a copy and hands it to
 * commit. load resets the document, damage, stamp and flags together, so they describe one reading
 * of one file. mutex_ guards this state between threads and is taken by the public reads and by
 * change; the private helpers expect it to be held.
 */
#include "registry/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "base/AtomicFile.h"
#include "registry/IniFormat.h"
#include "registry/StoreLocation.h"

namespace zk::registry {

namespace {

// A file changed less than this long before it was read is marked racy.
constexpr long long kRacyWindowNs = 2'000'000'000LL;

// Guards gOverride, which all stores without a fixed file share; the mutex_ of one store would not
// cover it.
std::mutex gOverrideMutex;
std::filesystem::path gOverride;

long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

// Reads at most limit + 1 bytes, so that an oversized file is seen as such without reading it all.
bool readLimited(int fd, std::size_t limit, std::string& out) {
    out.clear();
    char buffer[65536];
    // Stops as soon as out has grown past limit; parseIni, which uses the same limit, then rejects
    // the text by its size.
    while (out.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// Renames from to to unless to exists; 0 or the errno value.
int renameNoReplace(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    // Other codes, such as EEXIST, are the real answer; these two are taken to mean that the flag
    // or the call is not supported.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot refuse to replace: check first.
    struct stat st {};
    // lstat does not follow links, so a dangling link also counts as a taken name.
    if (::lstat(to, &st) == 0) return EEXIST;
    return ::rename(from, to) == 0 ? 0 : errno;
}

// Holds the lock that writers of the settings files in one folder take in turn (the folder's
// own, as the file itself is replaced by each write).
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }

    // Makes the folder of file (where a link leads) when missing and waits for its lock.
    bool take(const std::filesystem::path& file, std::string& error) {
        std::error_code ec;
        // Resolving links first makes a writer that comes through a link lock the same folder as
        // one that uses the real path.
        std::filesystem::path folder = std::filesystem::weakly_canonical(file, ec).parent_path();
        if (ec || folder.empty()) folder = file.parent_path().empty() ? "." : file.parent_path();
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Keeps the reason in case open failed; the loop is then skipped.
        int err = errno;
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may change errno.
            err = errno;
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ < 0) error = "cannot lock " + folder.string() + ": " + std::strerror(err);
        return fd_ >= 0;
    }

private:
    int fd_ = -1;
};

}  // namespace

// An empty file leaves fixed_ empty, and path() then behaves as for a default store.
SettingsStore::SettingsStore(std::filesystem::path file) : fixed_(std::move(file)) {}

SettingsStore& SettingsStore::current() {
    static SettingsStore store;
    return store;
}

void SettingsStore::setStorePath(const std::filesystem::path& file) {
    std::error_code ec;
    // A relative path is tied to the working directory of this moment, so a later change of
    // directory does not move the store. If that fails, the path is kept as given.
    std::filesystem::path absolute = file.empty() ? file : std::filesystem::absolute(file, ec);
    std::lock_guard lock(gOverrideMutex);
    gOverride = ec ? file : absolute;
}

std::filesystem::path SettingsStore::path() const {
    if (!fixed_.empty()) return fixed_;
    {
        std::lock_guard lock(gOverrideMutex);
        if (!gOverride.empty()) return gOverride;
    }
    return defaultStorePath();
}

// stat follows links, so the stamp is that of the file a link names. A file replaced by rename
// normally shows up through its inode, even when size and times agree.
std::optional<SettingsStore::FileStamp> SettingsStore::stampOf(const std::filesystem::path& file) {
    struct stat st {};
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

void SettingsStore::refresh() const {
    const std::filesystem::path file = path();
    // Two absent stamps compare equal, so a file that stays missing is not loaded again. The
    // comparison that needs a system call comes last.
    if (loaded_ && !racy_ && file == loadedPath_ && stampOf(file) == stamp_) return;
    load(file);
}

void SettingsStore::load(const std::filesystem::path& file) const {
    // Set before anything can fail: an unusable file also counts as loaded and is not read again
    // until its stamp changes, unless it is racy.
    loaded_ = true;
    loadedPath_ = file;
    document_ = {};
    damage_.clear();
    notAFile_ = false;
    stamp_.reset();
    racy_ = false;
    if (file.empty()) return;
    readFile(file);
    if (!damage_.empty()) warnOnce();
}

void SettingsStore::readFile(const std::filesystem::path& file) const {
    // Serves the early returns below; once the file is open, the stamp is taken from the
    // descriptor instead.
    stamp_ = stampOf(file);
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // A missing file, or a folder on its path that is a file, is an empty store.
        if (errno != ENOENT && errno != ENOTDIR) damage_ = std::string("cannot be read: ") + std::strerror(errno);
        return;
    }
    // Only a regular file is opened: a pipe would block, a device has no settings to read.
    if (!S_ISREG(st.st_mode)) {
        damage_ = "not a regular file";
        notAFile_ = true;
        return;
    }
    // O_NONBLOCK keeps open from waiting if a pipe has taken the file's place since the stat.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        damage_ = std::string("cannot be read: ") + std::strerror(errno);
        return;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // replaced in between
        ::close(fd);
        damage_ = "not a regular file";
        notAFile_ = true;
        return;
    }
    std::string bytes;
    const bool read = readLimited(fd, kMaxStoreBytes, bytes);
    const int readErr = errno;
    ::close(fd);
    if (!read) {
        damage_ = std::string("cannot be read: ") + std::strerror(readErr);
        return;
    }
    // These figures come from the fstat made before reading and belong to the very file whose
    // bytes were read, even if the path has since been given to another.
    stamp_ = FileStamp{st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A file changed 0.5 s before now is racy and is read again next time; one changed 5 s before
    // is judged by its stamp. A time in the future counts as racy too.
    racy_ = std::max(stamp_->modifiedNs, stamp_->changedNs) > nanoseconds(now) - kRacyWindowNs;
    ParseResult parsed = parseIni(bytes);
    if (parsed.document) {
        document_ = std::move(*parsed.document);
    } else {
        damage_ = std::move(parsed.problem);
    }
}

void SettingsStore::warnOnce() const {
    // A racy file is loaded on every read, so without this check the same warning would repeat
    // each time.
    if (warned_ && warned_->path == loadedPath_ && warned_->stamp == stamp_ && warned_->damage == damage_) return;
    warned_ = Warned{loadedPath_, stamp_, damage_};
    std::fprintf(stderr, "warning: the settings file %s cannot be used (%s); the default settings are used\n",
                 loadedPath_.c_str(), damage_.c_str());
}

bool SettingsStore::setDamagedFileAside() {
    const std::string file = loadedPath_.string();
    std::string aside;
    int err = 0;
    for (int n = 0; n < 1000; ++n) {
        // Tries .damaged, then .damaged.1 up to .damaged.999. Only a taken name leads to the next
        // try; any other error ends the loop.
        aside = file + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
        err = renameNoReplace(file.c_str(), aside.c_str());
        if (err == 0) {
            std::fprintf(stderr,
                         "warning: the settings file %s is damaged (%s); it was moved to %s and a new one "
                         "is started\n",
                         file.c_str(), damage_.c_str(), aside.c_str());
            damage_.clear();
            return true;
        }
        if (err == ENOENT) {  // gone meanwhile: nothing left to keep
            damage_.clear();
            return true;
        }
        if (err != EEXIST) break;
    }
    std::fprintf(stderr, "warning: the settings file %s is damaged (%s) and cannot be moved aside (%s); "
                         "it is left unchanged\n",
                 file.c_str(), damage_.c_str(), std::strerror(err));
    return false;
}

bool SettingsStore::commit(SettingsDocument next) {
    // Must come before the damage test: damage_ is set in this case as well, and the next step
    // would rename the folder or pipe.
    if (notAFile_) {
        std::fprintf(stderr, "warning: the settings were not saved: %s is not a regular file\n", loadedPath_.c_str());
        return false;
    }
    if (!damage_.empty() && !setDamagedFileAside()) return false;
    try {
        zk::AtomicFile file(loadedPath_, 0600);
        file.write(writeIni(next));
        file.commit();
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "warning: the settings were not saved: %s\n", e.what());
        stamp_ = stampOf(loadedPath_);
        // Makes the next read go back to the disk whatever the stamp says, as document_ was not
        // replaced by next.
        racy_ = true;
        return false;
    }
    document_ = std::move(next);
    stamp_ = stampOf(loadedPath_);
    // The file was written just now, so another writer's change in the same clock tick could leave
    // the stamp equal.
    racy_ = true;
    return true;
}

// Each change is made to the file as it is now, read again under the folder's lock, so that
// what other writers saved meanwhile is kept.
template <class Change>
bool SettingsStore::change(Change&& apply) {
    // mutex_ is taken before the folder lock and, being declared first, is released after it. Both
    // are held until commit has finished.
    std::lock_guard lock(mutex_);
    const std::filesystem::path file = path();
    FolderLock folder;
    std::string error;
    if (file.empty() || !folder.take(file, error)) {
        if (file.empty()) error = "there is no settings file (no home folder)";
        std::fprintf(stderr, "warning: the settings were not saved: %s\n", error.c_str());
        refresh();
        return false;
    }
    // load rather than refresh: the file is read whatever its stamp says, so the edit starts from
    // what is on disk.
    load(file);
    SettingsDocument next = document_;
    // Nothing to delete: the file is not written, and a damaged one is not moved aside.
    if (!apply(next)) return false;
    // An edit that leaves everything as it was skips the write, unless the loaded file was damaged
    // and has to be replaced.
    if (next == document_ && damage_.empty()) return true;
    return commit(std::move(next));
}

bool SettingsStore::getValue(std::wstring_view keyPath, std::wstring_view name, std::wstring& out) const {
    std::lock_guard lock(mutex_);
    refresh();
    const SettingsDocument::Value* value = document_.findValue(keyPath, name);
    if (!value) return false;
    // Copied while the lock is held, since the next load replaces document_ and ends the life of
    // the value pointed to.
    out = value->text;
    return true;
}

bool SettingsStore::setValue(std::wstring_view keyPath, std::wstring_view name, std::wstring_view value) {
    return change([&](SettingsDocument& doc) {
        doc.setValue(keyPath, name, value);
        return true;
    });
}

bool SettingsStore::deleteValue(std::wstring_view keyPath, std::wstring_view name) {
    return change([&](SettingsDocument& doc) { return doc.deleteValue(keyPath, name); });
}

bool SettingsStore::deleteKey(std::wstring_view keyPath) {
    return change([&](SettingsDocument& doc) { return doc.deleteKey(keyPath); });
}

std::vector<std::wstring> SettingsStore::valueNames(std::wstring_view keyPath) const {
    std::lock_guard lock(mutex_);
    refresh();
    return document_.valueNames(keyPath);
}

std::vector<std::wstring> SettingsStore::subKeys(std::wstring_view keyPath) const {
    std::lock_guard lock(mutex_);
    refresh();
    return document_.subKeys(keyPath);
}

}  // namespace zk::registry
