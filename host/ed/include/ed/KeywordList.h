// Keyword lists of acedInitGet and jigs: parsing and matching of typed answers.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zk::ed {

class KeywordList {
public:
    // Words separated by blanks; a "_" word divides local keywords from their global names.
    explicit KeywordList(std::wstring_view list);

    bool empty() const { return m_local.empty(); }
    // Index of the keyword the answer names, or -1. Case does not matter; an answer names a
    // keyword when it is the whole keyword, its capitals, or a start of it that holds all its
    // capitals (when they lead it). A whole-word match wins over an abbreviation; otherwise
    // the first keyword of the list. An answer with a leading "_" is matched with the global
    // names.
    int match(std::wstring_view answer) const;
    // The global name of keyword i (the local one when there are no global names).
    const std::wstring& global(int i) const;

private:
    std::vector<std::wstring> m_local, m_global;
};

}  // namespace zk::ed
