/*
 * Turns a command call, given either as a C variable argument list or as a resbuf chain, into a
 * vector of editor inputs and runs it. Both entry points map type codes to inputs in the same
 * manner and then hand over to run, which takes the first input as the command name and keeps the
 * rest in a command frame while the command runs. A type code outside the mapping gives RTREJ
 * before anything is run.
 */
#include "ed/AcedCommand.h"
#include <cstdarg>
#include <vector>
#include "ed/AcedSelection.h"
#include "ed/Editor.h"
#include "ed/InputParse.h"

using zk::ed::Editor;
using zk::ed::Input;

namespace {

// A set name that cannot be resolved gives a selection set input with no ids, not an error.
Input entityInput(const ads_name name, bool isSet) {
    Input in;
    if (isSet) {
        in.kind = Input::Kind::kSelectionSet;
        if (const AcDbObjectIdArray* ids = zk::ed::selectionSetEntities(name)) in.ids.assign(ids->begin(), ids->end());
    } else {
        in.kind = Input::Kind::kEntity;
        in.ids.push_back(zk::ed::fromAdsName(name));
    }
    return in;
}

Input pointInput(const ads_real* p) {
    Input in;
    in.kind = Input::Kind::kPoint;
    in.point = asPnt3d(p);
    return in;
}

// Runs the command named by the first input with the rest queued for it.
int run(std::vector<Input> inputs) {
    Editor& ed = Editor::instance();
    if (inputs.empty()) return RTNORM;
    if (inputs.front().kind != Input::Kind::kText) return RTREJ;
    // Copied out first, because the erase below destroys the input that holds the name.
    const std::wstring name = inputs.front().text;
    // An empty name, which a null string also becomes, counts as success and runs nothing.
    if (name.empty()) return RTNORM;
    if (ed.commandRunner() == nullptr) return RTERROR;
    inputs.erase(inputs.begin());
    struct FrameGuard {
        FrameGuard(Editor& e, std::vector<Input> in) : ed(e) { ed.pushCommandFrame(std::move(in), ed.cmdEcho() != 0); }
        // The destructor pops the frame on every way out of runCommand, an exception included, so
        // pushes and pops stay paired.
        ~FrameGuard() { ed.popCommandFrame(); }
        Editor& ed;
    } guard(ed, std::move(inputs));
    return ed.commandRunner()->runCommand(name, false);
}

}  // namespace

// The list ends at 0; RTNONE is Enter and also ends it, so that a list closed by RTNONE is
// never read past its end.
int acedCommand(int rtype, ...) {
    std::vector<Input> inputs;
    va_list args;
    va_start(args, rtype);
    for (int type = rtype; type != 0; type = va_arg(args, int)) {
        switch (type) {
        case RTSTR: {
            const ACHAR* s = va_arg(args, const ACHAR*);
            inputs.push_back(Input::line(s ? s : L""));
            break;
        }
        case RTPOINT:
        case RT3DPOINT: inputs.push_back(pointInput(va_arg(args, const ads_real*))); break;
        case RTREAL: inputs.push_back(Input::line(zk::ed::formatNumber(va_arg(args, double)))); break;
        case RTSHORT:
        // A short passed through the ellipsis is promoted to int, so both codes read an int.
        case RTLONG: inputs.push_back(Input::line(std::to_wstring(va_arg(args, int)))); break;
        case RTENAME:
        case RTPICKS: inputs.push_back(entityInput(va_arg(args, const Adesk::LongPtr*), type == RTPICKS)); break;
        case RTNONE: inputs.push_back(Input::line(L"")); break;
        // The size of an unknown argument is not known, so the list cannot be read past it and the
        // whole call is rejected.
        default: va_end(args); return RTREJ;
        }
        if (type == RTNONE) break;
    }
    va_end(args);
    return run(std::move(inputs));
}

int acedCmd(const resbuf* rbp) {
    std::vector<Input> inputs;
    // The chain ends at a null rbnext; unlike in acedCommand, RTNONE here is just an empty line
    // and reading goes on.
    for (const resbuf* rb = rbp; rb != nullptr; rb = rb->rbnext) {
        switch (rb->restype) {
        case RTSTR: inputs.push_back(Input::line(rb->resval.rstring ? rb->resval.rstring : L"")); break;
        case RTPOINT:
        case RT3DPOINT: inputs.push_back(pointInput(rb->resval.rpoint)); break;
        case RTREAL: inputs.push_back(Input::line(zk::ed::formatNumber(rb->resval.rreal))); break;
        case RTSHORT: inputs.push_back(Input::line(std::to_wstring(rb->resval.rint))); break;
        case RTLONG: inputs.push_back(Input::line(std::to_wstring(rb->resval.rlong))); break;
        case RTENAME:
        case RTPICKS: inputs.push_back(entityInput(rb->resval.rlname, rb->restype == RTPICKS)); break;
        case RTNONE: inputs.push_back(Input::line(L"")); break;
        default: return RTREJ;
        }
    }
    return run(std::move(inputs));
}
