/*
 * Asks the user for points, numbers, distances, angles, strings and keywords. Flags and keywords
 * stored by acedInitGet are taken once, by the next prompt, before its other work. Most prompts
 * pass them to ask with a callback that returns null to accept an input, or the message that
 * explains the refusal. Results reach the caller only after RTNORM, and an accepted point also
 * becomes the editor's lastPoint.
 */
#include "ed/AcedPrompts.h"
#include <cmath>
#include <numbers>
#include "base/Blanks.h"
#include "ed/InputParse.h"
#include "ed/PointInput.h"
#include "ed/PromptLoop.h"
#include "ge/Arc2.h"

using zk::ed::Editor;
using zk::ed::Input;
using zk::ed::InputKind;

namespace {

void toAds(const AcGePoint3d& p, ads_point out) {
    out[X] = p.x;
    out[Y] = p.y;
    out[Z] = p.z;
}

std::optional<double> numberOf(const Input& in) {
    if (in.kind != Input::Kind::kText) return std::nullopt;
    return zk::ed::parseReal(in.text);
}

// Returns null for an acceptable value. The two flags are independent: with RSG_NONEG alone, 0
// passes and -5 is refused; with RSG_NOZERO alone, -5 passes and 0 is refused.
const wchar_t* checkSign(double v, int flags) {
    if ((flags & RSG_NOZERO) && v == 0.0) return zk::ed::kNonZero;
    if ((flags & RSG_NONEG) && v < 0.0) return zk::ed::kNonNegative;
    return nullptr;
}

int askPoint(const ads_point base, const wchar_t* prompt, InputKind kind, ads_point result,
             const Editor::InitGet& init) {
    std::optional<AcGePoint3d> taken;
    bool cancelled = false;
    const int rc = zk::ed::ask(prompt, kind, init, zk::ed::kNeedPoint, [&](const Input& in, int) -> const wchar_t* {
        const zk::ed::PointInput answer = zk::ed::readPointInput(in);
        taken = answer.point;
        cancelled = answer.cancelled;
        // A cancel is also reported as accepted, which ends the prompt; the cancelled flag then
        // turns the outcome into RTCAN.
        return taken || cancelled ? nullptr : answer.problem;
    });
    if (cancelled) return RTCAN;
    if (rc == RTNORM) {
        // taken holds a value here, because the callback accepts only a point or a cancel and the
        // cancel has already returned.
        Editor::instance().state().lastPoint = *taken;
        toAds(*taken, result);
    }
    return rc;
}

// The second point of a distance or angle given by two points.
int askSecondPoint(const AcGePoint3d& first, AcGePoint3d& second) {
    ads_point base = {first.x, first.y, first.z}, out;
    // The fresh InitGet keeps the caller's flags and keywords from applying to the second point.
    const int rc = askPoint(base, zk::ed::kSecondPoint, InputKind::kPoint, out, Editor::InitGet{});
    if (rc == RTNORM) second = asPnt3d(out);
    return rc;
}

// A number, or a point (with base the pair base-point; without, the first of two points).
struct NumberOrPoint {
    std::optional<double> number;
    std::optional<AcGePoint3d> point;
};

// Shared by distance and angle prompts. checkSigns says whether the zero and negative flags apply
// to a typed number; they do not apply to a point.
int askNumberOrPoint(const wchar_t* prompt, InputKind kind, const wchar_t* message, bool checkSigns,
                     NumberOrPoint& out, Editor::InitGet& init) {
    bool cancelled = false;
    const int rc = zk::ed::ask(prompt, kind, init, message, [&](const Input& in, int flags) -> const wchar_t* {
        out = NumberOrPoint{};
        // A number is tried first, so "5" is an answer in itself and only other input is read as a
        // point.
        if ((out.number = numberOf(in))) return checkSigns ? checkSign(*out.number, flags) : nullptr;
        const zk::ed::PointInput answer = zk::ed::readPointInput(in);
        out.point = answer.point;
        cancelled = answer.cancelled;
        if (out.point || cancelled) return nullptr;
        // A missing snap point keeps its own message. Other failures show the prompt's message,
        // since a number would have been accepted too.
        return answer.problem == zk::ed::kNoSnapPoint ? answer.problem : message;
    });
    return cancelled ? RTCAN : rc;
}

int askAngle(const ads_point pt, const ACHAR* prompt, ads_real* result) {
    Editor& ed = Editor::instance();
    Editor::InitGet init = ed.takeInitGet();
    NumberOrPoint ans;
    int rc = askNumberOrPoint(prompt, InputKind::kAngle, zk::ed::kNeedAngle, false, ans, init);
    if (rc != RTNORM) return rc;
    double angle = 0.0;
    if (ans.number) {
        // Typed angles are in degrees, the result in radians: 90 becomes 90 * pi / 180, about
        // 1.5708.
        angle = *ans.number * std::numbers::pi / 180.0;
    } else {
        ed.state().lastPoint = *ans.point;
        // With a base, the angle runs from it to the answer. Without one, both ends start at the
        // answer and askSecondPoint then replaces the far end.
        AcGePoint3d from = pt ? asPnt3d(pt) : *ans.point, to = *ans.point;
        if (!pt && (rc = askSecondPoint(from, to)) != RTNORM) return rc;
        const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
        angle = acutAngle(a, b);
    }
    if (result) *result = zk::ge::normalizeAngle(angle);
    return RTNORM;
}

}  // namespace

int acedInitGet(int val, const ACHAR* kwl) {
    Editor::instance().setInitGet(val, kwl);
    return RTNORM;
}

int acedGetPoint(const ads_point pt, const ACHAR* prompt, ads_point result) {
    return askPoint(pt, prompt, InputKind::kPoint, result, Editor::instance().takeInitGet());
}

int acedGetCorner(const ads_point pt, const ACHAR* prompt, ads_point result) {
    Editor::InitGet init = Editor::instance().takeInitGet();
    // The base corner is required. The settings are already taken at this point, so a failed call
    // does not leave them to the next prompt.
    if (pt == nullptr) return RTERROR;
    return askPoint(pt, prompt, InputKind::kCorner, result, init);
}

int zk::ed::getString(int cronly, const ACHAR* prompt, std::wstring& result) {
    Editor& ed = Editor::instance();
    // Flags and keywords do not apply to strings, but they are still taken so that they cannot
    // reach a later prompt.
    ed.takeInitGet();
    result.clear();
    Input in = ed.nextInput(prompt ? prompt : L"", InputKind::kString);
    if (in.kind == Input::Kind::kEnd || in.kind == Input::Kind::kCancel) return RTCAN;
    // A picked point is returned as its text, "x,y,z". Input that is neither point nor text gives
    // an empty string with RTNORM.
    if (in.kind == Input::Kind::kPoint) {
        result = zk::ed::formatNumber(in.point.x) + L"," + zk::ed::formatNumber(in.point.y) + L"," +
                 zk::ed::formatNumber(in.point.z);
    } else if (in.kind == Input::Kind::kText) {
        result = std::move(in.text);
    }
    if (cronly == 0) {
        // Unless cronly is set, the first blank ends the answer and the trimmed remainder goes
        // back to the input. Typing "A 5,5" returns "A" and leaves "5,5" for the next prompt.
        const size_t blank = result.find_first_of(L" \t");
        if (blank != std::wstring::npos) {
            std::wstring rest(zk::trimBlanks(std::wstring_view(result).substr(blank)));
            result.resize(blank);
            if (!rest.empty()) ed.unread(Input::line(std::move(rest)));
        }
    }
    return RTNORM;
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen) {
    std::wstring text;
    const int rc = zk::ed::getString(cronly, prompt, text);
    return rc == RTNORM ? zk::ed::copyAnswer(text, result, bufLen) : rc;
}

int acedGetInput(ACHAR* str, size_t len) {
    std::wstring kw;
    // Holds the keyword a prompt recorded before it returned RTKWORD; with none recorded the call
    // fails.
    if (!Editor::instance().lastKeyword(kw)) return RTERROR;
    return zk::ed::copyAnswer(kw, str, len);
}

int acedGetInt(const ACHAR* prompt, int* result) {
    Editor::InitGet init = Editor::instance().takeInitGet();
    long long value = 0;
    const int rc = zk::ed::ask(prompt, InputKind::kInteger, init, zk::ed::kNeedInteger,
                               [&](const Input& in, int flags) -> const wchar_t* {
                                   if (in.kind != Input::Kind::kText) return zk::ed::kNeedInteger;
                                   auto v = zk::ed::parseInteger(in.text);
                                   if (!v) return zk::ed::kNeedInteger;
                                   // The answer must fit 16 bits. 40000 parses as an integer, so
                                   // it gets the range message and not the one asking for an
                                   // integer.
                                   if (*v < -32768 || *v > 32767) return zk::ed::kIntegerRange;
                                   value = *v;
                                   return checkSign(static_cast<double>(value), flags);
                               });
    if (rc == RTNORM && result) *result = static_cast<int>(value);
    return rc;
}

int acedGetReal(const ACHAR* prompt, ads_real* result) {
    Editor::InitGet init = Editor::instance().takeInitGet();
    double value = 0.0;
    const int rc = zk::ed::ask(prompt, InputKind::kReal, init, zk::ed::kNeedReal,
                               [&](const Input& in, int flags) -> const wchar_t* {
                                   auto v = numberOf(in);
                                   if (!v) return zk::ed::kNeedReal;
                                   value = *v;
                                   return checkSign(value, flags);
                               });
    if (rc == RTNORM && result) *result = value;
    return rc;
}

int acedGetDist(const ads_point pt, const ACHAR* prompt, ads_real* result) {
    Editor& ed = Editor::instance();
    Editor::InitGet init = ed.takeInitGet();
    NumberOrPoint ans;
    int rc = askNumberOrPoint(prompt, InputKind::kDistance, zk::ed::kNeedDistance, true, ans, init);
    if (rc != RTNORM) return rc;
    double dist = 0.0;
    if (ans.number) {
        dist = *ans.number;
    } else {
        ed.state().lastPoint = *ans.point;
        AcGePoint3d from = pt ? asPnt3d(pt) : *ans.point, to = *ans.point;
        if (!pt && (rc = askSecondPoint(from, to)) != RTNORM) return rc;
        AcGeVector3d d = to - from;
        // With RSG_2D the height difference is dropped: from 0,0,0 to 3,4,12 the distance is 5
        // instead of 13.
        if (init.flags & RSG_2D) d.z = 0.0;
        dist = d.length();
    }
    if (result) *result = dist;
    return RTNORM;
}

int acedGetAngle(const ads_point pt, const ACHAR* prompt, ads_real* result) { return askAngle(pt, prompt, result); }

int acedGetOrient(const ads_point pt, const ACHAR* prompt, ads_real* result) { return askAngle(pt, prompt, result); }

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufLen) {
    Editor& ed = Editor::instance();
    Editor::InitGet init = ed.takeInitGet();
    // The callback refuses whatever it is given, so an answer counts only when ask itself matches
    // it to a keyword and returns RTKWORD.
    const int rc = zk::ed::ask(prompt, InputKind::kKeyword, init, zk::ed::kNeedKeyword,
                               [](const Input&, int) -> const wchar_t* { return zk::ed::kNeedKeyword; });
    if (rc != RTKWORD) return rc;
    std::wstring kw;
    ed.lastKeyword(kw);
    // The caller sees a matched keyword as RTNORM, or as the result of copying it, and not as
    // RTKWORD.
    return result == nullptr ? RTNORM : zk::ed::copyAnswer(kw, result, bufLen);
}
