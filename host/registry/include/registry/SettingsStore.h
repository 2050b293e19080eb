// The settings store that stands in for the Windows registry (the user's hive).
//
// Values are texts under backslash key paths such as "SOFTWARE\MarbleKit\Tirel\V9", kept in one
// INI file (see IniFormat.h). The file is read on first use and again whenever it changes on disk.
// Every change is made under a lock shared with other processes: the file is read again, changed
// and replaced atomically (through a symbolic link, the file it names), so concurrent writers lose
// nothing. A file that cannot be used (damaged, unreadable) is reported once on standard error and
// reads as empty (the defaults); before the first write it is moved aside to "<file>.damaged"
// (".damaged.1", ... when taken) with a warning. Anything that is not a regular file (a folder, a
// pipe, a device) is never opened nor replaced: writes to it fail. A read-only file is not
// replaced either. All members are safe to call from several threads.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/SettingsDocument.h"

namespace zk::registry {

class SettingsStore {
public:
    // Follows setStorePath, else the environment (see defaultStorePath), looked up on every call.
    SettingsStore() = default;
    // Always uses this file.
    explicit SettingsStore(std::filesystem::path file);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store the application and the module share.
    static SettingsStore& current();
    // The file given on the command line (--registry); an empty path goes back to the environment.
    static void setStorePath(const std::filesystem::path& file);

    std::filesystem::path path() const;

    // False when the key or value does not exist; out is then left alone.
    bool getValue(std::wstring_view keyPath, std::wstring_view name, std::wstring& out) const;
    // Creates the key when needed. False when the file cannot be written (nothing changes then).
    bool setValue(std::wstring_view keyPath, std::wstring_view name, std::wstring_view value);
    // False when there is no such value or key, or the file cannot be written.
    bool deleteValue(std::wstring_view keyPath, std::wstring_view name);
    bool deleteKey(std::wstring_view keyPath);  // with all its sub-keys

    std::vector<std::wstring> valueNames(std::wstring_view keyPath) const;
    std::vector<std::wstring> subKeys(std::wstring_view keyPath) const;

private:
    struct FileStamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        long long changedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

    // Loads the file when it is new, changed or another one; an absent file stamp is nullopt.
    void refresh() const;
    void load(const std::filesystem::path& file) const;
    void readFile(const std::filesystem::path& file) const;
    // Says on standard error why the loaded file is not used, once for each version of it.
    void warnOnce() const;
    static std::optional<FileStamp> stampOf(const std::filesystem::path& file);
    // Writes next as the new content, first moving a damaged file aside.
    bool commit(SettingsDocument next);
    bool setDamagedFileAside();

    template <class Change>
    bool change(Change&& apply);

    const std::filesystem::path fixed_;
    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable std::filesystem::path loadedPath_;
    mutable std::optional<FileStamp> stamp_;
    // The file changed so shortly before it was read that a change in the same clock tick would
    // leave its stamp as it is: read it again next time rather than trust the stamp.
    mutable bool racy_ = false;
    mutable SettingsDocument document_;
    mutable std::string damage_;  // why the loaded file was unusable; empty when it was fine
    mutable bool notAFile_ = false;  // the path names a folder, pipe or device
    struct Warned {
        std::filesystem::path path;
        std::optional<FileStamp> stamp;
        std::string damage;
    };
    mutable std::optional<Warned> warned_;
};

}  // namespace zk::registry
