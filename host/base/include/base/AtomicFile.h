// Replacing a file all at once: the data goes to a temporary file beside the target,
// which is synced and renamed over the target on commit. Until then, and whenever a
// step fails, the file that was there stays as it was. A target that is neither a file nor
// a folder (a device such as /dev/null, a pipe such as /dev/stdout) cannot be replaced: it
// is written to as it is. A target file that is read-only (or not writable by this user) is
// refused, not replaced.
//
// The temporary file is ".NAME.saving-XXXXXX" beside the file NAME, locked while it is written; opening
// the same target again removes such files that no live writer holds (left by a killed save).
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace zk {

// Failures throw std::system_error whose message names the target file and the
// system's reason, e.g. "cannot write '/a/b.dxf': No space left on device".
class AtomicFile {
public:
    AtomicFile() = default;
    explicit AtomicFile(const std::filesystem::path& target, mode_t newFileMode = 0666) {
        open(target, newFileMode);
    }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() { rollback(); }  // an uncommitted file is discarded

    // Creates the temporary file; a file opened before and not committed is discarded. A file
    // that is new gets newFileMode less the umask; one that is replaced keeps its permissions.
    void open(const std::filesystem::path& target, mode_t newFileMode = 0666);
    void write(std::string_view data);
    // Makes the written data the target's content; the object is closed afterwards.
    void commit();
    // Discards what was written; does nothing when closed.
    void rollback() noexcept;

    bool isOpen() const { return m_fd >= 0; }
    const std::filesystem::path& target() const { return m_target; }

private:
    [[noreturn]] void fail(const char* what, int err);

    std::filesystem::path m_target;
    std::filesystem::path m_replaced;  // the file replaced: m_target, or the file a link there names
    std::filesystem::path m_temp;
    int m_fd = -1;
    bool m_direct = false;  // writing to the target itself, a device or a pipe
    off_t m_written = 0;    // bytes written so far
};

}  // namespace zk
