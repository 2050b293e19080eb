// kpxDimRegionLCrood: every vertex of the region lines of a section, of a window or of the
// whole drawing labelled; "S" sets the parameters.
#include <unordered_set>

#include "ArxBase/ArxSelectEntity.h"
#include "ArxBase/ArxTransClass.h"
#include "ed/AcedPrompts.h"
#include "ge/AcGeAds.h"
#include "ed/AcedStatusBar.h"
#include "ed/AcutPrintf.h"
#include "module/commands/CoordinateLabel.h"
#include "module/commands/PolylineAnnotation.h"
#include "module/commands/RegionLineAnnotation.h"
#include "module/commands/RegionLines.h"
#include "module/frame/CommandTable.h"
#include "module/ui/DlgRegionLCrood.h"

namespace {

// Appends the region lines among the selected entities and ignores the rest.
void regionLinesInWindow(AcDbObjectIdArray& ids) {
    AcDbObjectIdArray selected;
    ArxSelectEntity::Arx_SelectEntity(L"\n框选沟渠路林:", selected);
    for (int i = 0; i < selected.length(); ++i)
        if (isRegionLine(selected[i])) ids.append(selected[i]);
}

// The region lines of the section picked by the user; none when no section is there.
void regionLinesOfSection(AcDbObjectIdArray& ids) {
    ads_point picked;
    if (acedGetPoint(nullptr, L"\n选择标段:", picked) != RTNORM) return;
    AcDbObjectId section;
    // The pick is in the UCS, while the section is looked up by a WCS point.
    if (!findSectionAtPoint(ArxTransClass::Arx_UcsToWcsPoint(asPnt3d(picked)), section)) return;
    AcDbObjectIdArray candidates;
    regionLinesNearSection(section, candidates);
    acedSetStatusBarProgressMeter(L"正在提取...", 0, candidates.length());
    // Candidates may repeat; insert reports true just for the first time an id is seen, so a line
    // is not labelled twice.
    std::unordered_set<AcDbObjectId> taken;
    for (int i = 0; i < candidates.length(); ++i) {
        acedSetStatusBarProgressMeterPos(i);
        // The nearby candidates are a preselection; this test decides. It stands before the
        // insert, so the set holds accepted lines only.
        if (regionLineInSection(candidates[i], section) && taken.insert(candidates[i]).second) ids.append(candidates[i]);
    }
    acedRestoreStatusBar();
}

}  // namespace

// Empties ids first, so nothing from the caller is left in it, then asks for the way of choosing
// and fills it by one of three routes.
int selectRegionLines(AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    wchar_t answer[133] = L"";
    for (;;) {
        acedInitGet(0, L"1 2 3 S ");
        const int rc = acedGetString(0, L"\n选择方式[标段<1>/框选<2>/所有<3>/设置...<S>]<1>:", answer);
        // Esc at this prompt leaves without the message printed further down.
        if (rc != RTNORM) return 0;
        if (wcscasecmp(answer, L"S") != 0) break;
        // After the settings dialog the question is put again, so "S" never reaches the choice
        // below.
        showRegionLineSettings();
    }
    if (wcscmp(answer, L"2") == 0) regionLinesInWindow(ids);
    else if (wcscmp(answer, L"3") == 0) allRegionLines(ids);
    else regionLinesOfSection(ids);
    if (!ids.isEmpty()) return 1;
    acutPrintf(L"\n请先进行沟渠路林!");
    return 0;
}

// Takes its points from distinctVertices, so a closed region line gets one label at the vertex
// where it starts and ends. A line without vertices simply adds no labels.
void labelRegionLine(AcDbObjectId id) {
    const AnnotationSettings& settings = annotationSettings();
    const double angle = settings.leaderAngle, distance = settings.leaderDistance;
    AcGePoint3dArray vertices;
    distinctVertices(id, vertices);
    // One labeler serves all vertices of this line; the next line gets its own.
    CoordinateLabeler labeler;
    for (int i = 0; i < vertices.length(); ++i) labeler.add(vertices[i], angle, distance);
}

// Selection is complete before the first label is made, so the labels added here cannot become
// part of it.
void dimRegionLCoord() {
    AcDbObjectIdArray ids;
    if (!selectRegionLines(ids)) return;
    for (int i = 0; i < ids.length(); ++i) labelRegionLine(ids[i]);
}
