#include "ed/KeywordList.h"

#include <algorithm>
#include <cwctype>

namespace zk::ed {

namespace {

std::wstring upper(std::wstring_view s) {
    std::wstring out(s);
    for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
    return out;
}

bool isCapital(wchar_t c) { return std::iswupper(c) != 0; }

// 2: the whole keyword, 1: an abbreviation of it, 0: no match.
int matchOne(const std::wstring& keyword, const std::wstring& answerUpper) {
    const std::wstring kw = upper(keyword);
    if (kw == answerUpper) return 2;
    std::wstring caps;
    size_t lastCap = std::wstring::npos;
    for (size_t i = 0; i < keyword.size(); ++i)
        if (isCapital(keyword[i])) {
            caps += keyword[i];
            lastCap = i;
        }
    if (caps.empty() || answerUpper.empty()) return 0;
    if (answerUpper == caps) return 1;
    // A start of the keyword reaching past its last capital.
    if (answerUpper.size() > lastCap && answerUpper.size() <= kw.size() && kw.starts_with(answerUpper)) return 1;
    return 0;
}

int bestMatch(const std::vector<std::wstring>& names, std::wstring_view answer) {
    // A match is the keyword, its capitals or a start of it: never longer than the keyword
    // (typed points and numbers are longer than the keywords offered with them).
    if (std::none_of(names.begin(), names.end(), [&](const std::wstring& n) { return n.size() >= answer.size(); }))
        return -1;
    const std::wstring a = upper(answer);
    int abbreviated = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        const int m = matchOne(names[i], a);
        if (m == 2) return static_cast<int>(i);
        if (m == 1 && abbreviated < 0) abbreviated = static_cast<int>(i);
    }
    return abbreviated;
}

}  // namespace

KeywordList::KeywordList(std::wstring_view list) {
    bool global = false;
    size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && std::iswspace(list[i])) ++i;
        size_t j = i;
        while (j < list.size() && !std::iswspace(list[j])) ++j;
        if (j > i) {
            std::wstring word(list.substr(i, j - i));
            if (word == L"_") global = true;
            else (global ? m_global : m_local).push_back(std::move(word));
        }
        i = j;
    }
    if (m_global.size() != m_local.size()) m_global = m_local;
}

int KeywordList::match(std::wstring_view answer) const {
    if (answer.size() > 1 && answer[0] == L'_') return bestMatch(m_global, answer.substr(1));
    return bestMatch(m_local, answer);
}

const std::wstring& KeywordList::global(int i) const { return m_global[static_cast<size_t>(i)]; }

}  // namespace zk::ed
