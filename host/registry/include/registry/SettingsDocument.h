// The settings tree in memory: keys named by backslash paths, each holding text values.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zk::registry {

// Key paths and value names compare without regard to case (simple Unicode case folding).
std::wstring foldName(std::wstring_view name);

// Drops leading, trailing and doubled backslashes: "\A\\B\" -> "A\B". "" is the hive itself.
std::wstring normalizeKeyPath(std::wstring_view path);

class SettingsDocument {
public:
    struct Value {
        std::wstring name;  // spelling first written
        std::wstring text;
        bool operator==(const Value&) const = default;
    };
    struct Key {
        std::wstring path;                    // normalized, spelling first written
        std::map<std::wstring, Value> values; // by folded name
        bool operator==(const Key&) const = default;
    };

    const Value* findValue(std::wstring_view keyPath, std::wstring_view name) const;
    void setValue(std::wstring_view keyPath, std::wstring_view name, std::wstring_view text);
    bool deleteValue(std::wstring_view keyPath, std::wstring_view name);
    // Removes the key with all its sub-keys; false when there is none (or for the hive itself).
    bool deleteKey(std::wstring_view keyPath);
    // Makes the key exist, without values.
    Key& addKey(std::wstring_view keyPath);

    std::vector<std::wstring> valueNames(std::wstring_view keyPath) const;
    // Names of the direct sub-keys, including keys that exist only as parents of deeper ones.
    std::vector<std::wstring> subKeys(std::wstring_view keyPath) const;

    // All keys that were written or read, by folded path (so parents sort before children).
    const std::map<std::wstring, Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    bool operator==(const SettingsDocument&) const = default;

private:
    std::wstring spellingOf(const std::wstring& path, const std::wstring& folded) const;
    bool hasKeyUnder(const std::wstring& foldedPrefix, const Key** found) const;

    std::map<std::wstring, Key> keys_;
};

}  // namespace zk::registry
