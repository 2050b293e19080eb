// Selection prompts and modes (acedSSGet) and entity picks (acedEntSel).
#include <cwctype>
#include <string>
#include <unordered_set>
#include "db/AcDbEntity.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/DrawnShapes.h"
#include "ed/Editor.h"
#include "ed/EntityPick.h"
#include "ed/InputParse.h"
#include "ed/KeywordList.h"
#include "ed/PromptLoop.h"
#include "ed/SelectionFilter.h"
#include "ed/SelectionSetTable.h"

using zk::ed::Editor;
using zk::ed::EntityAccept;
using zk::ed::Input;
using zk::ed::InputKind;

namespace {

constexpr const wchar_t* kSelectPrompt = L"\n选择对象: ";
constexpr const wchar_t* kRemovePrompt = L"\n删除对象: ";
constexpr const wchar_t* kFirstCorner = L"\n指定第一个角点: ";
constexpr const wchar_t* kOtherCorner = L"\n指定对角点: ";
constexpr const wchar_t* kInvalidSelection =
    L"\n*无效选择*\n需要点或 窗口(W)/上一个(L)/窗交(C)/全部(ALL)/添加(A)/删除(R)/前一个(P)";
constexpr const wchar_t* kNothingPicked = L"\n未选中对象。";

// A picked point is used as it is; typed text is parsed against lastPoint and the current UCS. No
// value means the input is not a point, and callers go on to try other readings.
std::optional<AcGePoint3d> pointOf(const Input& in) {
    Editor& ed = Editor::instance();
    if (in.kind == Input::Kind::kPoint) return in.point;
    if (in.kind != Input::Kind::kText) return std::nullopt;
    return zk::ed::parsePoint(in.text, ed.state().lastPoint, ed.state().ucs);
}

// Looks only at the very last entity. If that one does not open or the filter refuses it, the
// result is a null id and no earlier entity is tried.
AcDbObjectId lastEntity(const EntityAccept& accept) {
    ads_name last;
    if (acdbEntLast(last) != RTNORM) return {};
    const AcDbObjectId id = zk::ed::fromAdsName(last);
    AcDbEntity* e = nullptr;
    if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return {};
    const bool ok = !accept || accept(e);
    e->close();
    return ok ? id : AcDbObjectId();
}

// The stored ids come from an earlier selection, so each is opened again: those that no longer
// open are skipped, and this call's filter decides on the rest.
std::vector<AcDbObjectId> previousEntities(const EntityAccept& accept) {
    std::vector<AcDbObjectId> out;
    for (const auto& id : Editor::instance().state().previousSelection) {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
        if (!accept || accept(e)) out.push_back(id);
        e->close();
    }
    return out;
}

std::vector<AcDbObjectId> inWindow(const AcGePoint3d& c1, const AcGePoint3d& c2, bool crossing,
                                   const EntityAccept& accept) {
    return zk::ed::entitiesInPolygon(zk::ed::displayWindow(c1, c2), crossing, accept);
}

// The interactive selection: steps that add to (or remove from) the set until an empty line.
class InteractiveSelection {
public:
    // With single set, run ends after the first step that leaves something selected.
    InteractiveSelection(const EntityAccept& accept, bool single) : m_accept(accept), m_single(single) {}

    int run() {
        static const zk::ed::KeywordList options(L"Window Last Crossing BOX ALL Add Remove Previous");
        Editor& ed = Editor::instance();
        // What is selected so far is shown highlighted until the selection ends.
        struct EndHighlight {
            // A destructor does this because the loop below returns from many places.
            ~EndHighlight() { Editor::instance().preview().selecting({}); }
        } endHighlight;
        for (;;) {
            Input in = ed.nextInput(m_removing ? kRemovePrompt : kSelectPrompt, InputKind::kSelection);
            if (in.kind == Input::Kind::kEnd || in.kind == Input::Kind::kCancel) return RTCAN;
            if (in.kind == Input::Kind::kEntity || in.kind == Input::Kind::kSelectionSet) {
                step(in.ids);
            } else if (in.isEmptyLine()) {
                // Enter is a normal end even with nothing selected; acedSSGet turns the empty
                // result into RTERROR.
                return RTNORM;
            } else if (auto pt = pointOf(in)) {
                // Set before the pick, so that coordinates typed later are read relative to this
                // point.
                ed.state().lastPoint = *pt;
                const int rc = pickAt(*pt);
                if (rc != RTNORM) return rc;
            } else if (int k = options.match(in.text); k >= 0) {
                const int rc = option(options.global(k));
                if (rc != RTNORM) return rc;
            } else {
                ed.print(kInvalidSelection);
                continue;
            }
            // In single mode a step that found nothing does not end the prompt, and neither does
            // switching between Add and Remove.
            if (m_single && !m_ids.empty()) return RTNORM;
        }
    }

    const std::vector<AcDbObjectId>& ids() const { return m_ids; }

private:
    int pickAt(const AcGePoint3d& pt) {
        const AcDbObjectId id = zk::ed::pickEntity(pt, m_accept);
        if (!id.isNull()) {
            step({id});
            return RTNORM;
        }
        // A pick in empty space opens a window; dragged to the left it is a crossing.
        ads_point first = {pt.x, pt.y, pt.z}, other;
        const int rc = acedGetCorner(first, kOtherCorner, other);
        // Enter at the opposite corner drops only this window and the selection goes on. Other
        // results, such as RTCAN, end the whole selection.
        if (rc != RTNORM) return rc == RTNONE ? RTNORM : rc;
        const auto win = zk::ed::displayWindow(pt, asPnt3d(other));
        // Left and right are judged on the display, because the x axis of a rotated UCS need not
        // run along the screen. From display x 100 to 40, b.x < a.x holds and the window is a
        // crossing.
        const AcGePoint3d a = zk::ed::worldToDisplay() * zk::ed::ucsToWcs(pt);
        const AcGePoint3d b = zk::ed::worldToDisplay() * zk::ed::ucsToWcs(asPnt3d(other));
        step(zk::ed::entitiesInPolygon(win, b.x < a.x, m_accept));
        return RTNORM;
    }

    // Takes the global keyword names from the list in run. RTNORM means that the selection goes
    // on, even when the option found nothing.
    int option(const std::wstring& name) {
        if (name == L"Window" || name == L"Crossing" || name == L"BOX") {
            ads_point c1, c2;
            int rc = acedGetPoint(nullptr, kFirstCorner, c1);
            if (rc == RTNORM) rc = acedGetCorner(c1, kOtherCorner, c2);
            if (rc != RTNORM) return rc == RTNONE ? RTNORM : rc;
            bool crossing = name == L"Crossing";
            // Window and Crossing fix the mode by name, whatever the order of the corners; only
            // BOX takes it from the drag direction, as pickAt does.
            if (name == L"BOX") {
                const AcGePoint3d a = zk::ed::worldToDisplay() * zk::ed::ucsToWcs(asPnt3d(c1));
                const AcGePoint3d b = zk::ed::worldToDisplay() * zk::ed::ucsToWcs(asPnt3d(c2));
                crossing = b.x < a.x;
            }
            step(inWindow(asPnt3d(c1), asPnt3d(c2), crossing, m_accept));
        } else if (name == L"Last") {
            const AcDbObjectId id = lastEntity(m_accept);
            // An empty result still goes through step, so the user is told that 0 were found.
            step(id.isNull() ? std::vector<AcDbObjectId>{} : std::vector<AcDbObjectId>{id});
        } else if (name == L"ALL") {
            step(zk::ed::allEntities(false, m_accept));
        } else if (name == L"Previous") {
            step(previousEntities(m_accept));
        } else if (name == L"Remove") {
            // Stays in force for later picks, windows and options until Add is chosen, and also
            // changes the prompt.
            m_removing = true;
        } else if (name == L"Add") {
            m_removing = false;
        }
        return RTNORM;
    }

    // Adds (or removes) what one step found and prints the counts.
    void step(const std::vector<AcDbObjectId>& found) {
        Editor& ed = Editor::instance();
        // Counts steps that found nothing and removals too, so only the very first step is printed
        // without a total.
        const bool first = m_steps++ == 0;
        std::wstring msg = L"\n找到 " + std::to_wstring(found.size()) + L" 个";
        if (m_removing) {
            size_t removed = 0;
            for (const auto& id : found)
                if (m_members.erase(id)) {
                    // Searching the vector is linear, so it is done only for ids the hash set has
                    // just confirmed as selected.
                    std::erase(m_ids, id);
                    ++removed;
                }
            msg += L"，删除 " + std::to_wstring(removed) + L" 个，总计 " + std::to_wstring(m_ids.size()) + L" 个";
        } else {
            // With A and B selected, a step that finds B and C reports 2 found, 1 duplicate and a
            // total of 3.
            size_t duplicates = 0;
            for (const auto& id : found) {
                if (m_members.insert(id).second) m_ids.push_back(id);
                else ++duplicates;
            }
            if (duplicates > 0) msg += L" (" + std::to_wstring(duplicates) + L" 个重复)";
            if (!first) msg += L"，总计 " + std::to_wstring(m_ids.size()) + L" 个";
        }
        ed.print(msg);
        ed.preview().selecting(m_ids);
    }

    EntityAccept m_accept;
    bool m_single;
    bool m_removing = false;
    int m_steps = 0;
    // Keeps the order of selection, while m_members answers quickly whether an id is already in.
    // Both hold the same ids and must change together.
    std::vector<AcDbObjectId> m_ids;
    std::unordered_set<AcDbObjectId> m_members;
};

// Brings a mode to the form that select compares: one leading underscore is dropped and the rest
// is upper-cased, so "_wp" becomes "WP". Null gives the empty mode.
std::wstring modeOf(const ACHAR* str) {
    std::wstring m = str ? str : L"";
    if (!m.empty() && m[0] == L'_') m.erase(0, 1);
    for (auto& c : m) c = static_cast<wchar_t>(std::towupper(c));
    return m;
}

// The points of a resbuf chain (WP/CP polygons), in the UCS.
std::vector<AcGePoint3d> chainPoints(const void* pt1) {
    // Nodes of other types are skipped, and a null chain gives no points.
    std::vector<AcGePoint3d> pts;
    for (auto* rb = static_cast<const resbuf*>(pt1); rb != nullptr; rb = rb->rbnext)
        if (rb->restype == RTPOINT || rb->restype == RT3DPOINT) pts.push_back(asPnt3d(rb->resval.rpoint));
    return pts;
}

// Runs a selection mode into ids: RTNORM, RTCAN, or RTERROR for a mode or argument not known.
int select(const std::wstring& mode, const void* pt1, const void* pt2, const EntityAccept& accept,
           std::vector<AcDbObjectId>& ids) {
    // pt1 is an array of reals for most modes but a resbuf chain for WP and CP, so p1 must not be
    // read until the mode is known.
    const auto* p1 = static_cast<const ads_real*>(pt1);
    const auto* p2 = static_cast<const ads_real*>(pt2);
    if (mode.empty()) {
        if (p1 != nullptr) {
            const AcDbObjectId id = zk::ed::pickEntity(asPnt3d(p1), accept);
            // A miss leaves ids empty and is still RTNORM here; acedSSGet reports it as RTERROR.
            if (!id.isNull()) ids.push_back(id);
            return RTNORM;
        }
        InteractiveSelection s(accept, false);
        const int rc = s.run();
        // Copied even after a cancel, which does no harm because the caller looks at the result
        // code before the ids.
        ids = s.ids();
        return rc;
    }
    if (mode == L":S") {
        InteractiveSelection s(accept, true);
        const int rc = s.run();
        ids = s.ids();
        return rc;
    }
    if (mode == L"X") ids = zk::ed::allEntities(true, accept);
    else if (mode == L"A" || mode == L"ALL") ids = zk::ed::allEntities(false, accept);
    else if (mode == L"L") {
        const AcDbObjectId id = lastEntity(accept);
        if (!id.isNull()) ids.push_back(id);
    } else if (mode == L"P") ids = previousEntities(accept);
    else if (mode == L"I") {
        // As with the previous selection, ids that no longer open are skipped and the filter is
        // applied now.
        for (const auto& id : Editor::instance().state().pickfirst) {
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
            if (!accept || accept(e)) ids.push_back(id);
            e->close();
        }
    } else if (mode == L"W" || mode == L"C") {
        if (p1 == nullptr || p2 == nullptr) return RTERROR;
        ids = inWindow(asPnt3d(p1), asPnt3d(p2), mode == L"C", accept);
    } else if (mode == L"WP" || mode == L"CP") {
        const auto pts = chainPoints(pt1);
        // Fewer than three points do not enclose an area.
        if (pts.size() < 3) return RTERROR;
        ids = zk::ed::entitiesInPolygon(zk::ed::displayPolygon(pts), mode == L"CP", accept);
    } else {
        return RTERROR;
    }
    return RTNORM;
}

}  // namespace

// Checks the arguments, gathers ids by mode and creates a set only when at least one was found, so
// RTERROR covers both a bad call and an empty selection.
int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss) {
    Editor& ed = Editor::instance();
    ed.takeInitGet();
    if (ss == nullptr || ed.database() == nullptr) return RTERROR;
    zk::ed::SelectionFilter f(filter);
    if (!f.valid()) return RTERROR;
    EntityAccept accept;
    // The function holds a reference to f, so f must outlive each use of it. Without a filter it
    // stays empty, which the selection code tests before calling it.
    if (filter != nullptr) accept = [&f](const AcDbEntity* e) { return f.accepts(e); };

    const std::wstring mode = modeOf(str);
    std::vector<AcDbObjectId> ids;
    const int rc = select(mode, pt1, pt2, accept, ids);
    if (rc != RTNORM) return rc;
    if (ids.empty()) return RTERROR;
    AcDbObjectIdArray arr;
    for (const auto& id : ids) arr.append(id);
    if (!zk::ed::SelectionSetTable::instance().create(arr, ss)) return RTERROR;
    // Done only after the set was created, so a failed, cancelled or empty call keeps the earlier
    // selection for Previous and mode P. Mode X does not replace it either.
    if (mode != L"X") ed.state().previousSelection = ids;
    return RTNORM;
}

// Tries an answer as an entity, Enter, a keyword, a point and last as free text. ent and ptres may
// be null; they are written only on RTNORM.
int acedEntSel(const ACHAR* prompt, ads_name ent, ads_point ptres) {
    Editor& ed = Editor::instance();
    const Editor::InitGet init = ed.takeInitGet();
    const zk::ed::KeywordList keywords(init.keywords);
    if (ed.database() == nullptr) return RTERROR;
    for (;;) {
        Input in = ed.nextInput(prompt ? prompt : kSelectPrompt, InputKind::kEntity);
        if (in.kind == Input::Kind::kEnd || in.kind == Input::Kind::kCancel) return RTCAN;
        AcDbObjectId id;
        AcGePoint3d at;
        if (in.kind == Input::Kind::kEntity || in.kind == Input::Kind::kSelectionSet) {
            // An empty set names no entity, so the prompt is repeated; of a larger set only the
            // first entity is used.
            if (in.ids.empty()) continue;
            id = in.ids.front();
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) == Acad::eOk) {
                // An entity that was not picked has no pick point, so the start of its first drawn
                // segment, else arc, else point, stands in. The shapes are collected in UCS
                // coordinates and the height is set to 0. If the entity does not open, its id is
                // still returned.
                const zk::ed::DrawnShapes s = zk::ed::collectShapes(e, ed.state().ucs.inverse());
                e->close();
                if (!s.segments.empty()) at = AcGePoint3d(s.segments[0].first.x, s.segments[0].first.y, 0.0);
                else if (!s.arcs.empty()) at = AcGePoint3d(s.arcs[0].startPoint().x, s.arcs[0].startPoint().y, 0.0);
                else if (!s.points.empty()) at = AcGePoint3d(s.points[0].x, s.points[0].y, 0.0);
            }
        } else if (in.isEmptyLine()) {
            if (init.flags & RSG_NONULL) {
                ed.print(zk::ed::kNeedPoint);
                continue;
            }
            ed.setErrNo(52);
            // Enter is reported as RTNONE only when keywords were set for this prompt, otherwise
            // as RTERROR.
            return keywords.empty() ? RTERROR : RTNONE;
        } else if (int k = keywords.match(in.text); k >= 0) {
            ed.setLastKeyword(keywords.global(k));
            return RTKWORD;
        } else if (auto pt = pointOf(in)) {
            ed.state().lastPoint = *pt;
            at = *pt;
            id = zk::ed::pickEntity(*pt);
            // A pick that hits nothing ends the call, while text that cannot be understood asks
            // again.
            if (id.isNull()) {
                ed.print(kNothingPicked);
                ed.setErrNo(7);
                return RTERROR;
            }
        } else if (init.flags & RSG_OTHER) {
            // Comes after keywords and points, so RSG_OTHER hands back only text that neither of
            // them matched; acedGetInput can then read it.
            ed.setLastKeyword(in.text);
            return RTKWORD;
        } else {
            ed.print(zk::ed::kNeedPoint);
            continue;
        }
        if (ent) zk::ed::toAdsName(id, ent);
        if (ptres) {
            ptres[X] = at.x;
            ptres[Y] = at.y;
            ptres[Z] = at.z;
        }
        return RTNORM;
    }
}
