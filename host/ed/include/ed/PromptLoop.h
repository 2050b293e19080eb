// The answer loop shared by the prompts: prompt, read, keywords, empty answers, messages.
#pragma once
#include <string>
#include "db/AdsCodes.h"
#include "ed/Editor.h"
#include "ed/KeywordList.h"

namespace zk::ed {

// What a prompt's check makes of one answer: nullptr when taken, else the message to print.
using AnswerCheck = const wchar_t* (*)(void* self, const Input& in, int flags);

// Asks until an answer is taken: RTNORM (the check took it), RTNONE (empty, allowed), RTCAN
// (Esc or the end of the input), RTKWORD (a keyword, or any text with RSG_OTHER; acedGetInput
// gives it). nullMessage is printed when an empty answer is refused (RSG_NONULL). A line
// starting with "'" runs a transparent command and asks again.
int askUntilAnswered(const wchar_t* prompt, InputKind kind, const Editor::InitGet& init,
                     const wchar_t* nullMessage, void* self, AnswerCheck check);

// The same with a callable check: const wchar_t* (const Input&, int flags).
template <class Check>
int ask(const wchar_t* prompt, InputKind kind, const Editor::InitGet& init, const wchar_t* nullMessage,
        Check&& check) {
    return askUntilAnswered(prompt, kind, init, nullMessage, &check, [](void* self, const Input& in, int flags) {
        return (*static_cast<Check*>(self))(in, flags);
    });
}

// Copies an answer into a caller's buffer of len characters (the 0 included): RTNORM, or
// RTINPUTTRUNCATED when it had to be cut, RTERROR without a buffer.
int copyAnswer(const std::wstring& text, wchar_t* buf, size_t len);

// Messages of the prompts.
inline constexpr const wchar_t* kNeedPoint = L"\n需要点或选项关键字。";
inline constexpr const wchar_t* kSnapFrom = L"\n于 ";
inline constexpr const wchar_t* kNoSnapPoint = L"\n找不到对象捕捉点。";
inline constexpr const wchar_t* kNeedInteger = L"\n需要整数值或选项关键字。";
inline constexpr const wchar_t* kIntegerRange = L"\n需要 -32768 和 32767 之间的整数。";
inline constexpr const wchar_t* kNeedReal = L"\n需要数值或选项关键字。";
inline constexpr const wchar_t* kNeedDistance = L"\n需要数值距离、第二点或选项关键字。";
inline constexpr const wchar_t* kNeedAngle = L"\n需要数值角度、第二点或选项关键字。";
inline constexpr const wchar_t* kNeedKeyword = L"\n无效的选项关键字。";
inline constexpr const wchar_t* kNonZero = L"\n值必须非零。";
inline constexpr const wchar_t* kNonNegative = L"\n值必须为正。";
inline constexpr const wchar_t* kSecondPoint = L"\n指定第二点: ";

}  // namespace zk::ed
