// SETVAR: shows a system variable and sets it from the answer, read by the variable's type.
#include <cstdlib>
#include <string>
#include "base/AcutString.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSysVars.h"
#include "ed/AcutPrintf.h"
#include "commands/HostCommands.h"
#include "ed/InputParse.h"

namespace zk::cmd {
namespace {

// The result type picks the member of the union to read. A type not listed gives an empty string,
// as does a null string pointer.
std::wstring shown(const resbuf& value) {
    wchar_t text[128] = {};
    switch (value.restype) {
    case RTSHORT:
        swprintf(text, 128, L"%d", value.resval.rint);
        break;
    case RTLONG:
        swprintf(text, 128, L"%ld", static_cast<long>(value.resval.rlong));
        break;
    case RTREAL:
        return zk::ed::formatShownNumber(value.resval.rreal);
    case RTPOINT:
        return zk::ed::formatShownPoint(value.resval.rpoint, 2);
    case RT3DPOINT:
        return zk::ed::formatShownPoint(value.resval.rpoint, 3);
    case RTSTR:
        return value.resval.rstring ? value.resval.rstring : L"";
    }
    return text;
}

// The answer as a value of the variable's type; false when it is not one.
bool parsed(const std::wstring& answer, int type, resbuf& value) {
    // The type is set before parsing, so on a false return the value is half filled and must not
    // be used.
    value.restype = static_cast<short>(type);
    const wchar_t* s = answer.c_str();
    wchar_t* end = nullptr;
    switch (type) {
    case RTSHORT:
    case RTLONG: {
        long v = std::wcstol(s, &end, 10);
        // The whole answer must be the number: no digits at all is refused, and so is anything
        // after them, as in 12a.
        if (end == s || *end != 0) return false;
        if (type == RTSHORT) {
            // Checked before the cast, because 40000 narrowed to 16 bits would come out as -25536.
            if (v < -32768 || v > 32767) return false;
            value.resval.rint = static_cast<short>(v);
        } else {
            value.resval.rlong = static_cast<Adesk::Int32>(v);
        }
        return true;
    }
    case RTREAL:
        value.resval.rreal = std::wcstod(s, &end);
        return end != s && *end == 0;
    case RTPOINT:
    case RT3DPOINT: {
        // Coordinates that are not typed stay 0, so 1,2 gives (1, 2, 0).
        double xyz[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            xyz[i] = std::wcstod(s, &end);
            if (end == s) return false;
            s = end;
            if (*s == 0) break;
            // Only a comma may follow a number, and none may follow the third: 1,2,3,4 is refused.
            if (*s != L',' || i == 2) return false;
            ++s;
        }
        for (int i = 0; i < 3; ++i) value.resval.rpoint[i] = xyz[i];
        return true;
    }
    case RTSTR:
        // The value borrows the buffer of the answer, so that string must stay alive and unchanged
        // until the value has been used.
        value.resval.rstring = const_cast<wchar_t*>(answer.c_str());
        return true;
    }
    return false;
}

}  // namespace

void askSystemVariable(const wchar_t* name) {
    resbuf current{};
    if (acedGetVar(name, &current) != RTNORM) {
        acutPrintf(L"\n未知变量名 \"%s\"。", name);
        return;
    }
    // The text and the type are taken out first, because the string of the variable is released
    // right after.
    std::wstring now = shown(current);
    int type = current.restype;
    // acedGetVar allocates the string of a string variable, and the caller has to free it.
    if (type == RTSTR) acutDelString(current.resval.rstring);
    std::wstring prompt = std::wstring(L"\n输入 ") + name + L" 的新值 <" + now + L">: ";
    std::wstring text;
    // An empty answer keeps the current value, the one shown in the prompt.
    if (zk::ed::getString(1, prompt.c_str(), text) != RTNORM || text.empty()) return;
    resbuf value{};
    // An answer that does not parse never reaches acedSetVar; both kinds of refusal share one
    // message.
    if (!parsed(text, type, value) || acedSetVar(name, &value) != RTNORM)
        acutPrintf(L"\n%s 不能取值 \"%s\"。", name, text.c_str());
}

void cmdSetvar() {
    std::wstring name;
    if (zk::ed::getString(0, L"\n输入变量名: ", name) != RTNORM || name.empty()) return;
    askSystemVariable(name.c_str());
}

}  // namespace zk::cmd
