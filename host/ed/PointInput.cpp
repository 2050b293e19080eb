/*
 * Turns one input into a point, whether picked, typed or found by an object snap. A snap word asks
 * for a second input and passes it to snapPoint, while other input goes straight to typedPoint.
 * The answer carries a point, a problem to print or the cancelled mark.
 */
#include "ed/PointInput.h"
#include "ed/InputParse.h"
#include "ed/ObjectSnap.h"
#include "ed/PromptLoop.h"

namespace zk::ed {

namespace {

std::optional<AcGePoint3d> typedPoint(const Input& in) {
    if (in.kind == Input::Kind::kPoint) return in.point;
    if (in.kind != Input::Kind::kText) return std::nullopt;
    EditorState& state = Editor::instance().state();
    return parsePoint(in.text, state.lastPoint, state.ucs);
}

}  // namespace

PointInput readPointInput(const Input& in) {
    PointInput answer;
    if (in.kind == Input::Kind::kText)
        if (auto mode = osnapOverride(in.text)) {
            const Input from = Editor::instance().nextInput(kSnapFrom, InputKind::kPoint);
            if (from.kind == Input::Kind::kEnd || from.kind == Input::Kind::kCancel) {
                answer.cancelled = true;
                return answer;
            }
            // A second input that is no point leaves the answer empty, just like a snap that finds
            // nothing.
            if (std::optional<AcGePoint3d> pick = typedPoint(from)) answer.point = snapPoint(*mode, *pick);
            if (!answer.point) answer.problem = kNoSnapPoint;
            return answer;
        }
    answer.point = typedPoint(in);
    if (!answer.point) answer.problem = kNeedPoint;
    return answer;
}

}  // namespace zk::ed
