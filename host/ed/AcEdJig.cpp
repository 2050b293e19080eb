/*
 * Runs a drag as two calls of the derived class's sampler(): one for the move to a place, one for
 * the click there. The first acquire call of a drag reads the user's input and stores the answer
 * in the sample m_sample points to; later ones return that answer without asking again, which is
 * how the click sees the same value as the move. While a point is awaited, cursor moves also run
 * sampler(), each with a temporary sample. After accepted samples update() changes the entity and
 * the preview shows it; append() then adds the entity to model space.
 */
#include "ed/AcEdJig.h"
#include <cmath>
#include <numbers>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/AcedUcs.h"
#include "ed/DragHover.h"
#include "ed/Editor.h"
#include "ed/InputParse.h"
#include "ed/PointInput.h"
#include "ed/KeywordList.h"
#include "ed/PromptLoop.h"
#include "ge/Arc2.h"
#include "win/WideFormat.h"

using zk::ed::Editor;
using zk::ed::Input;

// The value of one sampled input, given again for the click that ends the drag.
struct AcEdJig::Sample {
    DragStatus status = kCancel;
    AcGePoint3d point;  // WCS
    // A distance, or an angle in radians.
    double number = 0.0;
    std::wstring text;
    // Tells an answer of kCancel from a sampler that has asked for nothing, as status starts as
    // kCancel.
    bool taken = false;
};

AcEdJig::AcEdJig() = default;
AcEdJig::~AcEdJig() = default;

// The defaults make a jig that asks nothing: drag() calls update() once and returns kNormal.
AcEdJig::DragStatus AcEdJig::sampler() { return kNormal; }
Adesk::Boolean AcEdJig::update() { return Adesk::kFalse; }
AcDbEntity* AcEdJig::entity() const { return nullptr; }

void AcEdJig::setDispPromptArgs(const ACHAR* prompt, ...) {
    va_list args;
    va_start(args, prompt);
    m_prompt = prompt ? zk::win::formatWide(prompt, args) : L"";
    va_end(args);
}

void AcEdJig::showPreview() {
    AcDbEntity* e = entity();
    if (e == nullptr) return;
    zk::ed::PreviewSink& sink = Editor::instance().preview();
    sink.beginFrame();
    sink.draw(e, AcGeMatrix3d::kIdentity);
    sink.endFrame();
}

// m_sample points to a local here, so it must be reset before returning. Outside a drag it is
// null, and an acquire call then prompts without storing its answer.
AcEdJig::DragStatus AcEdJig::drag() {
    Sample sample;
    m_sample = &sample;
    m_phase = Phase::kMove;
    DragStatus result = kNormal;
    // The move to the sampled place: a new sample is drawn.
    const DragStatus moved = sampler();
    // True only for a real value; keywords, Enter, Esc and other text have another status.
    const bool valueTaken = sample.taken && sample.status == kNormal;
    if (moved == kNormal && (valueTaken || !sample.taken)) {
        update();
        showPreview();
    }
    // A sampler may return kNormal or kNoChange although the input was no value. The input's own
    // status wins then, so Esc still gives kCancel. Another status from the sampler is passed on
    // as it is.
    if (!valueTaken) {
        // Esc, Enter, a keyword or other text ends the drag (or a sampler that asked nothing).
        result = sample.taken && (moved == kNormal || moved == kNoChange) ? sample.status : moved;
    } else if (moved != kNormal && moved != kNoChange) {
        // The input was a value, but the sampler turned it into another status; that ends the drag
        // without a click.
        result = moved;
    } else {
        // The click at the same place ends the drag normally.
        m_phase = Phase::kClick;
        if (sampler() == kNormal) {
            update();
            showPreview();
        }
    }
    Editor::instance().preview().clear();
    m_phase = Phase::kIdle;
    m_sample = nullptr;
    return result;
}

AcEdJig::DragStatus AcEdJig::acquire(Value kind, const AcGePoint3d* base, Sample& out) {
    // The sample is replayed whatever its status, so a cancel or keyword also comes back without a
    // second prompt.
    if (m_sample != nullptr && m_sample->taken) {
        out = *m_sample;
        return out.status;
    }
    Editor& ed = Editor::instance();
    const zk::ed::KeywordList keywords(m_keywords);
    // Read once, so a sampler run by a cursor move cannot change the rules of the prompt already
    // waiting.
    const int controls = m_controls;
    const wchar_t* message = kind == Value::kPoint   ? zk::ed::kNeedPoint
                             : kind == Value::kDist  ? zk::ed::kNeedDistance
                             : kind == Value::kAngle ? zk::ed::kNeedAngle
                                                     : zk::ed::kNeedKeyword;
    out = Sample{};
    out.taken = true;
    // Cursor moves while a point is awaited: the sampler takes each as a move, the preview
    // follows, and the drag goes on waiting.
    zk::ed::DragHoverScope hover(kind != Value::kPoint || m_sample == nullptr ? zk::ed::DragHoverHandler()
                                                                              : [this](const AcGePoint3d& wcs) {
        Sample& shared = *m_sample;
        // The cursor position stands in as a taken sample, so the acquire call inside sampler()
        // returns at once instead of starting a second prompt within this one. The waiting sample
        // is put back afterwards, leaving the drag unanswered.
        const Sample waiting = shared;
        shared = Sample{kNormal, wcs, 0.0, {}, true};
        if (sampler() == kNormal) {
            update();
            showPreview();
        }
        shared = waiting;
    });
    for (;;) {
        const Input in = ed.nextInput(m_prompt, zk::ed::InputKind::kDrag);
        if (in.kind == Input::Kind::kEnd || in.kind == Input::Kind::kCancel) {
            out.status = kCancel;
            break;
        }
        // Enter counts as an answer only when the controls allow it; otherwise the prompt repeats.
        // This holds for strings too, so acquireString() never gets an empty line as kNormal.
        if (in.isEmptyLine()) {
            if (controls & kNullResponseAccepted) {
                out.status = kNone;
                break;
            }
            ed.print(message);
            continue;
        }
        if (in.kind == Input::Kind::kText) {
            // Keywords are tried before strings and numbers, so text that matches one is never
            // taken as a value. The status carries the index: k = 2 gives kKW1 + 2.
            if (const int k = keywords.match(in.text); k >= 0) {
                ed.setLastKeyword(keywords.global(k));
                out.status = static_cast<DragStatus>(kKW1 + k);
                break;
            }
            if (kind == Value::kString) {
                out.text = in.text;
                out.status = kNormal;
                break;
            }
        }
        // Text that reads as a plain number is not offered to readPointInput(). For a point such a
        // number is no answer, and it ends up as other input or as an error message.
        const std::optional<double> number =
            in.kind == Input::Kind::kText ? zk::ed::parseReal(in.text) : std::optional<double>();
        const zk::ed::PointInput answer = number ? zk::ed::PointInput{} : zk::ed::readPointInput(in);
        if (answer.cancelled) {
            out.status = kCancel;
            break;
        }
        const std::optional<AcGePoint3d>& ucsPoint = answer.point;
        bool ok = false;
        if (kind == Value::kPoint && ucsPoint) {
            out.point = zk::ed::ucsToWcs(*ucsPoint);
            ok = true;
        } else if (kind == Value::kDist || kind == Value::kAngle) {
            if (number.has_value()) {
                const double n = number.value_or(0.0);
                // Typed angles are in degrees: 90 becomes about 1.5708 before normalizing.
                out.number = kind == Value::kAngle ? zk::ge::normalizeAngle(n * std::numbers::pi / 180.0) : n;
                ok = true;
            } else if (ucsPoint && base) {
                // The base comes in WCS while the answer is in UCS. Both must be in the same
                // system, and in UCS the angle follows the user's axes. From (1, 1, 0) to (4, 5,
                // 0) the distance is 5. Without a base a point cannot answer, and the prompt
                // repeats.
                const AcGePoint3d from = zk::ed::wcsToUcs(*base);
                out.point = zk::ed::ucsToWcs(*ucsPoint);
                if (kind == Value::kDist) {
                    out.number = from.distanceTo(*ucsPoint);
                } else {
                    const ads_point a = {from.x, from.y, from.z}, b = {ucsPoint->x, ucsPoint->y, ucsPoint->z};
                    out.number = acutAngle(a, b);
                }
                ok = true;
            }
            // A refused value goes back to the prompt before anything is stored in the drag's
            // sample or in lastPoint.
            if (ok && (controls & kNoZeroResponseAccepted) && out.number == 0.0) {
                ed.print(zk::ed::kNonZero);
                continue;
            }
            if (ok && (controls & kNoNegativeResponseAccepted) && out.number < 0.0) {
                ed.print(zk::ed::kNonNegative);
                continue;
            }
        }
        if (ok) {
            // lastPoint is kept in UCS, so the point is stored unconverted. A typed number leaves
            // it alone.
            if (ucsPoint && !(controls & kDontUpdateLastPoint)) ed.state().lastPoint = *ucsPoint;
            out.status = kNormal;
            break;
        }
        // Reached only when the text was neither a keyword nor a usable value, so this control
        // never hides a valid answer.
        if (in.kind == Input::Kind::kText && (controls & kAcceptOtherInputString)) {
            ed.setLastKeyword(in.text);
            out.text = in.text;
            out.status = kOther;
            break;
        }
        ed.print(answer.problem == zk::ed::kNoSnapPoint ? answer.problem : message);
    }
    // Stored for each outcome, cancel included; drag() reads the status from here.
    if (m_sample != nullptr) *m_sample = out;
    return out.status;
}

// This and the following functions change the caller's variable only when a value was given, so it
// keeps its old content after a cancel or a keyword.
AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
    Sample s;
    const DragStatus st = acquire(Value::kPoint, nullptr, s);
    if (st == kNormal) point = s.point;
    return st;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint) {
    Sample s;
    const DragStatus st = acquire(Value::kPoint, &basePoint, s);
    if (st == kNormal) point = s.point;
    return st;
}

// Without a base point only a typed number is accepted.
AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) {
    Sample s;
    const DragStatus st = acquire(Value::kDist, nullptr, s);
    if (st == kNormal) distance = s.number;
    return st;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
    Sample s;
    const DragStatus st = acquire(Value::kDist, &basePoint, s);
    if (st == kNormal) distance = s.number;
    return st;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) {
    Sample s;
    const DragStatus st = acquire(Value::kAngle, nullptr, s);
    if (st == kNormal) angle = s.number;
    return st;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
    Sample s;
    const DragStatus st = acquire(Value::kAngle, &basePoint, s);
    if (st == kNormal) angle = s.number;
    return st;
}

AcEdJig::DragStatus AcEdJig::acquireString(std::wstring& str) {
    Sample s;
    const DragStatus st = acquire(Value::kString, nullptr, s);
    if (st == kNormal || st == kOther) str = s.text;
    return st;
}

AcEdJig::DragStatus AcEdJig::acquireString(ACHAR* str) {
    std::wstring text;
    const DragStatus st = acquireString(text);
    // A null str still asks the user and returns the status. The buffer must have room for what
    // copyAnswer() writes under the limit of 2049.
    if (str != nullptr && (st == kNormal || st == kOther)) zk::ed::copyAnswer(text, str, 2049);
    return st;
}

// Returns a null id when there is no entity or database, or model space cannot be opened.
AcDbObjectId AcEdJig::append() {
    AcDbEntity* e = entity();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) db = Editor::instance().database();
    AcDbObjectId id;
    if (e == nullptr || db == nullptr) return id;
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return id;
    // An appended entity belongs to the database but is still open, so it is closed here. If
    // appending fails it stays with the jig, untouched.
    if (ms->appendAcDbEntity(id, e) == Acad::eOk) e->close();
    ms->close();
    return id;
}
