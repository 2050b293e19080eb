/*
 * Keeps all keys in one flat map sorted by folded path; the tree exists only through the
 * backslashes in those paths. Calls that take a key path normalize and fold it first, so look-ups
 * ignore case and stray backslashes, while each entry keeps its spelling for display and writing.
 * Everything below a key shares the prefix "key\" and so lies together in the map, which lets
 * listing and deleting work by one lower_bound and a walk.
 */
#include "registry/SettingsDocument.h"

#include <unicode/uchar.h>

namespace zk::registry {

// Folds each character on its own, so the result has the same length as the name; spellingOf and
// subKeys rely on that when they cut both forms at the same positions.
std::wstring foldName(std::wstring_view name) {
    std::wstring out(name);
    for (wchar_t& c : out) {
        if (c >= 0 && c <= 0x10FFFF) c = static_cast<wchar_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
    return out;
}

std::wstring normalizeKeyPath(std::wstring_view path) {
    std::wstring out;
    out.reserve(path.size());
    for (wchar_t c : path) {
        // Skipping a backslash at the start or after another means out can end in at most one, so
        // a single pop_back below is enough.
        if (c == L'\\' && (out.empty() || out.back() == L'\\')) continue;
        out.push_back(c);
    }
    if (!out.empty() && out.back() == L'\\') out.pop_back();
    return out;
}

namespace {

bool startsWith(const std::wstring& s, const std::wstring& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// A key counts as existing when it has an entry or when something below it has one: storing a\b
// makes a exist. The entry found has the wanted spelling at the start of its path. found is left
// alone on false.
bool SettingsDocument::hasKeyUnder(const std::wstring& foldedPrefix, const Key** found) const {
    if (auto it = keys_.find(foldedPrefix); it != keys_.end()) {
        *found = &it->second;
        return true;
    }
    // The added backslash keeps "ab" from passing as a sub-key of "a". lower_bound gives the first
    // entry not before it; if that one lacks the prefix, none has it.
    const std::wstring child = foldedPrefix + L'\\';
    auto it = keys_.lower_bound(child);
    if (it != keys_.end() && startsWith(it->first, child)) {
        *found = &it->second;
        return true;
    }
    return false;
}

// A new key takes the spelling of the longest leading part of its path that already exists,
// so "software\marblekit\X" written after "SOFTWARE\MarbleKit\Tirel" lands in "SOFTWARE\MarbleKit".
// Folding maps one character to one, so positions in the path and its folded form agree. A part
// that exists has every shorter part existing too, so the longest is found by halving: a path
// thousands of levels deep costs a few look-ups, not one per level.
std::wstring SettingsDocument::spellingOf(const std::wstring& path, const std::wstring& folded) const {
    std::vector<size_t> ends;  // where each leading part of the path ends
    for (size_t at = path.find(L'\\'); at != std::wstring::npos; at = path.find(L'\\', at + 1)) ends.push_back(at);
    ends.push_back(path.size());
    size_t low = 0, high = ends.size();  // parts [0, low) exist, [high, size) do not
    const Key* longest = nullptr;
    // For A\B\C\D, ends is {1, 3, 5, 7}. If only A\B exists, mid = 2 fails and sets high to 2,
    // then mid = 1 succeeds and sets low to 2. ends[1] = 3, so three characters come from the
    // stored path and \C\D from the new one.
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const Key* existing = nullptr;
        if (hasKeyUnder(folded.substr(0, ends[mid]), &existing)) {
            longest = existing;
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    if (low == 0) return path;
    const size_t end = ends[low - 1];
    return longest->path.substr(0, end) + path.substr(end);
}

// The reference stays valid until that key is erased, as map nodes do not move when others are
// added.
SettingsDocument::Key& SettingsDocument::addKey(std::wstring_view keyPath) {
    const std::wstring path = normalizeKeyPath(keyPath);
    const std::wstring folded = foldName(path);
    auto it = keys_.find(folded);
    if (it != keys_.end()) return it->second;
    Key key{spellingOf(path, folded), {}};
    return keys_.emplace(folded, std::move(key)).first->second;
}

const SettingsDocument::Value* SettingsDocument::findValue(std::wstring_view keyPath,
                                                           std::wstring_view name) const {
    auto key = keys_.find(foldName(normalizeKeyPath(keyPath)));
    if (key == keys_.end()) return nullptr;
    auto value = key->second.values.find(foldName(name));
    return value == key->second.values.end() ? nullptr : &value->second;
}

void SettingsDocument::setValue(std::wstring_view keyPath, std::wstring_view name,
                                std::wstring_view text) {
    Key& key = addKey(keyPath);
    // An existing value keeps its first spelling; only its text is replaced.
    auto [it, added] = key.values.try_emplace(foldName(name), Value{std::wstring(name), {}});
    it->second.text = text;
}

bool SettingsDocument::deleteValue(std::wstring_view keyPath, std::wstring_view name) {
    auto key = keys_.find(foldName(normalizeKeyPath(keyPath)));
    // The key stays even when its last value goes.
    return key != keys_.end() && key->second.values.erase(foldName(name)) > 0;
}

bool SettingsDocument::deleteKey(std::wstring_view keyPath) {
    const std::wstring folded = foldName(normalizeKeyPath(keyPath));
    // Refused up front, as the erase below would otherwise drop the hive's own values.
    if (folded.empty()) return false;
    bool removed = keys_.erase(folded) > 0;
    const std::wstring child = folded + L'\\';
    // A second look-up is needed because sub-keys need not follow their key directly: "a!" sorts
    // between "a" and "a\b". The key may also exist only through them, so either erase sets
    // removed.
    auto it = keys_.lower_bound(child);
    while (it != keys_.end() && startsWith(it->first, child)) {
        it = keys_.erase(it);
        removed = true;
    }
    return removed;
}

std::vector<std::wstring> SettingsDocument::valueNames(std::wstring_view keyPath) const {
    std::vector<std::wstring> names;
    auto key = keys_.find(foldName(normalizeKeyPath(keyPath)));
    if (key == keys_.end()) return names;
    for (const auto& [folded, value] : key->second.values) names.push_back(value.name);
    return names;
}

std::vector<std::wstring> SettingsDocument::subKeys(std::wstring_view keyPath) const {
    const std::wstring folded = foldName(normalizeKeyPath(keyPath));
    // For the hive the prefix is empty and matches every key.
    const std::wstring prefix = folded.empty() ? folded : folded + L'\\';
    std::map<std::wstring, std::wstring> children;  // folded name -> spelling
    for (auto it = keys_.lower_bound(prefix); it != keys_.end() && startsWith(it->first, prefix); ++it) {
        if (it->first.size() == prefix.size()) continue;  // the hive's own key, ""
        // With the prefix "a\" and the entry "a\bc\d", the next backslash is at 4, so length is 4
        // - 2 = 2 and the child is "bc". Deeper entries give the same child again, which
        // try_emplace ignores, so the first entry decides the spelling.
        const size_t end = it->first.find(L'\\', prefix.size());
        const size_t length = (end == std::wstring::npos ? it->first.size() : end) - prefix.size();
        children.try_emplace(it->first.substr(prefix.size(), length),
                             it->second.path.substr(prefix.size(), length));
    }
    std::vector<std::wstring> names;
    for (auto& [f, spelling] : children) names.push_back(std::move(spelling));
    return names;
}

}  // namespace zk::registry
