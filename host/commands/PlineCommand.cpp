// PLINE: straight and arc segments, widths, close and undo.
#include <cmath>
#include <vector>
#include "db/entities/AcDbPolyline.h"
#include "db/entities/Ocs.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedUcs.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"
#include "ge/AcGeAds.h"
#include "ge/AcGeVector2d.h"
#include "ed/InputParse.h"

namespace zk::cmd {
namespace {

struct Vertex {
    AcGePoint3d at;      // UCS
    double bulge = 0.0;  // of the segment that starts here
    double startWidth = 0.0, endWidth = 0.0;
};

class PolylineDraft {
public:
    explicit PolylineDraft(const AcGePoint3d& start) { m_vertices.push_back({start}); }

    size_t size() const { return m_vertices.size(); }
    const AcGePoint3d& last() const { return m_vertices.back().at; }

    void lineTo(const AcGePoint3d& p, double w0, double w1) { segmentTo(p, 0.0, w0, w1); }
    // An arc leaving the last point along the direction the polyline has there.
    // False when no arc leaves along that direction for the point (it lies straight behind).
    bool arcTo(const AcGePoint3d& p, double w0, double w1) {
        AcGeVector2d chord(p.x - last().x, p.y - last().y);
        double bulge = 0.0;
        if (!bulgeLeaving(chord, bulge)) return false;
        segmentTo(p, bulge, w0, w1);
        return true;
    }
    void undo() {
        if (m_vertices.size() > 1) m_vertices.pop_back();
        m_vertices.back().bulge = 0.0;
    }

    // Direction of travel at the last point (the UCS x axis before the first segment).
    AcGeVector2d endTangent() const {
        if (m_vertices.size() < 2) return AcGeVector2d(1.0, 0.0);
        const Vertex& a = m_vertices[m_vertices.size() - 2];
        AcGeVector2d chord(last().x - a.at.x, last().y - a.at.y);
        double half = 2.0 * std::atan(a.bulge);  // half the included angle
        return chord.rotateBy(half).normal();
    }

    // Appends the polyline (closed: the closing segment is a line or an arc, as asked);
    // false when the closing arc cannot be made.
    bool finish(bool closed, bool arcClose, double w0, double w1) {
        if (m_vertices.size() < 2) return true;
        if (closed) {
            Vertex& end = m_vertices.back();
            if (arcClose) {
                const AcGePoint3d& first = m_vertices.front().at;
                if (!bulgeLeaving(AcGeVector2d(first.x - end.at.x, first.y - end.at.y), end.bulge)) return false;
            }
            end.startWidth = w0;
            end.endWidth = w1;
        }
        AcGeVector3d normal = ucsNormal();
        auto* pl = new AcDbPolyline(static_cast<unsigned>(m_vertices.size()));
        pl->setNormal(normal);
        double elevation = 0.0;
        for (size_t i = 0; i < m_vertices.size(); ++i) {
            const Vertex& v = m_vertices[i];
            AcGePoint3d ocs = zk::db::wcsToOcs(normal, zk::ed::ucsToWcs(v.at));
            if (i == 0) elevation = ocs.z;
            pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(ocs.x, ocs.y), v.bulge, v.startWidth, v.endWidth);
        }
        pl->setElevation(elevation);
        pl->setClosed(closed);
        appendEntity(pl);
        return true;
    }

private:
    // The bulge of the arc that leaves the last point along the polyline's direction there
    // and ends at the far end of the chord: the tangent lies alpha from the chord, so the arc
    // sweeps -2 alpha.
    bool bulgeLeaving(const AcGeVector2d& chord, double& bulge) const {
        if (chord.length() == 0.0) return false;
        double alpha = signedAngle(chord, endTangent());
        if (std::abs(alpha) > 3.14159265358979 - 1e-9) return false;
        bulge = std::tan(-alpha / 2.0);
        return true;
    }
    static double signedAngle(const AcGeVector2d& from, const AcGeVector2d& to) {
        return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    }
    void segmentTo(const AcGePoint3d& p, double bulge, double w0, double w1) {
        Vertex& from = m_vertices.back();
        from.bulge = bulge;
        from.startWidth = w0;
        from.endWidth = w1;
        m_vertices.push_back({p});
    }
    std::vector<Vertex> m_vertices;
};

bool askWidths(const ads_point at, double& w0, double& w1) {
    double start = w1;
    std::wstring prompt = L"\n指定起点宽度 <" + zk::ed::formatShownNumber(start) + L">: ";
    acedInitGet(RSG_NONEG);
    int rc = acedGetDist(at, prompt.c_str(), &start);
    if (rc == RTCAN) return false;
    double end = start;
    prompt = L"\n指定端点宽度 <" + zk::ed::formatShownNumber(end) + L">: ";
    acedInitGet(RSG_NONEG);
    rc = acedGetDist(at, prompt.c_str(), &end);
    if (rc == RTCAN) return false;
    w0 = start;
    w1 = end;
    return true;
}

}  // namespace

void cmdPline() {
    ads_point start;
    if (acedGetPoint(nullptr, L"\n指定起点: ", start) != RTNORM) return;
    static double width = 0.0;  // the width the next PLINE starts with, as on the platform
    acutPrintf(L"\n当前线宽为 %s", zk::ed::formatShownNumber(width).c_str());
    PolylineDraft draft(asPnt3d(start));
    double w0 = width, w1 = width;
    bool arcMode = false;
    for (;;) {
        ads_point last;
        toAds(draft.last(), last);
        ads_point next;
        int rc;
        if (arcMode) {
            acedInitGet(0, L"Line CLose Width Undo");
            rc = acedGetPoint(last, L"\n指定圆弧的端点或 [直线(L)/闭合(CL)/宽度(W)/放弃(U)]: ", next);
        } else {
            acedInitGet(0, L"Arc Close Width Undo");
            rc = acedGetPoint(last, L"\n指定下一个点或 [圆弧(A)/闭合(C)/宽度(W)/放弃(U)]: ", next);
        }
        if (rc == RTNORM) {
            if (!arcMode) {
                draft.lineTo(asPnt3d(next), w0, w1);
            } else if (!draft.arcTo(asPnt3d(next), w0, w1)) {
                acutPrintf(L"\n无法在该方向上画出圆弧。");
                continue;
            }
            w0 = w1;
            continue;
        }
        if (rc != RTKWORD) {
            draft.finish(false, false, w0, w1);
            return;
        }
        ACHAR kw[16] = {};
        acedGetInput(kw, 16);
        std::wstring word = kw;
        if (word == L"Arc") {
            arcMode = true;
        } else if (word == L"Line") {
            arcMode = false;
        } else if (word == L"Width") {
            if (!askWidths(last, w0, w1)) {
                draft.finish(false, false, w0, w1);
                return;
            }
            width = w1;
        } else if (word == L"Undo") {
            if (draft.size() < 2) acutPrintf(L"\n已全部放弃。");
            draft.undo();
        } else {  // Close / CLose
            if (draft.size() < 2) {
                acutPrintf(L"\n至少需要两个点才能闭合。");
                continue;
            }
            if (draft.finish(true, arcMode, w0, w1)) return;
            acutPrintf(L"\n无法在该方向上画出圆弧。");
        }
    }
}

}  // namespace zk::cmd
