// Replacing a file all at once: the data goes to a temporary file beside the target,
// which is synced and renamed over the target on commit. Until then, and whenever a
// step fails, the file that was there stays as it was. A target that is neither a file nor
// a folder (a device such as /dev/null, a pipe such as /dev/stdout) cannot be replaced: it
// is written to as it is.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace zk::dxf {

// Failures throw std::system_error whose message names the target file and the
// system's reason, e.g. "cannot write '/a/b.dxf': No space left on device".
class AtomicFile {
public:
    AtomicFile() = default;
    explicit AtomicFile(const std::filesystem::path& target) { open(target); }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() { rollback(); }  // an uncommitted file is discarded

    // Creates the temporary file; a file opened before and not committed is discarded.
    void open(const std::filesystem::path& target);
    void write(std::string_view data);
    // Makes the written data the target's content; the object is closed afterwards.
    void commit();
    // Discards what was written; does nothing when closed.
    void rollback() noexcept;

    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& target() const { return target_; }

private:
    [[noreturn]] void fail(const char* what, int err);

    std::filesystem::path target_;
    std::filesystem::path replaced_;  // the file replaced: target_, or the file a link there names
    std::filesystem::path temp_;
    int fd_ = -1;
    bool direct_ = false;  // writing to the target itself, a device or a pipe
    off_t written_ = 0;    // bytes written so far
};

}  // namespace zk::dxf
