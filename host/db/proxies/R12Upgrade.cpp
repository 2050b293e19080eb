#include "db/proxies/R12Upgrade.h"
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include "db/AcDbDxfFiler.h"

namespace zk::db {
namespace {

// One subclass of an entity type: its marker and the groups it takes (x codes of points);
// no codes means every group no other part takes, and -1 (no group code) none at all.
struct Part {
    const char* marker;
    std::initializer_list<int> codes;
};
struct TypeParts {
    const char* type;
    std::initializer_list<Part> parts;
};

constexpr std::initializer_list<int> kRest{};

const TypeParts kTypes[] = {
    {"SOLID", {{"AcDbTrace", kRest}}},
    {"TRACE", {{"AcDbTrace", kRest}}},
    {"3DFACE", {{"AcDbFace", kRest}}},
    {"SHAPE", {{"AcDbShape", kRest}}},
    {"VIEWPORT", {{"AcDbViewport", kRest}}},
    {"ATTDEF", {{"AcDbText", kRest}, {"AcDbAttributeDefinition", {3, 2, 70, 73, 74, 280}}}},
    {"ATTRIB", {{"AcDbText", kRest}, {"AcDbAttribute", {2, 70, 73, 74, 280}}}},
};

// Dimension parts after "AcDbDimension", by dimension type (group 70, low three bits).
const std::initializer_list<Part> kDimensionParts[] = {
    {{"AcDbAlignedDimension", {13, 14, 50}}, {"AcDbRotatedDimension", {-1}}},
    {{"AcDbAlignedDimension", {13, 14, 50}}},
    {{"AcDb2LineAngularDimension", {13, 14, 15, 16}}},
    {{"AcDbDiametricDimension", {15, 40}}},
    {{"AcDbRadialDimension", {15, 40}}},
    {{"AcDb3PointAngularDimension", {13, 14, 15}}},
    {{"AcDbOrdinateDimension", {13, 14}}},
};

// Groups of the common entity part (R2000's "AcDbEntity").
bool isCommonEntityCode(int code) {
    switch (code) {
        case 6: case 8: case 48: case 60: case 62: case 67: case 284: case 347: case 348:
        case 370: case 380: case 390: case 420: case 430: case 440:
            return true;
        default:
            return false;
    }
}

// The x code of a point coordinate group (23 and 33 belong to 13), else the code.
int pointBase(int code) {
    if (code >= 10 && code <= 39) return 10 + code % 10;
    if (code >= 210 && code <= 239) return 210;
    return code;
}

bool takes(const Part& part, int code) {
    return std::find(part.codes.begin(), part.codes.end(), pointBase(code)) != part.codes.end();
}

// The flags (group 70) of an entity, 0 when it has none.
int flagsOf(const std::vector<KeptGroup>& groups) {
    for (const auto& g : groups) {
        if (g.code != 70) continue;
        int v = 0;
        std::string_view t = g.text;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    }
    return 0;
}

// The parts of a type; those of dimensions, polylines and vertices depend on their flags.
std::vector<Part> partsOf(std::string_view dxfName, const std::vector<KeptGroup>& groups) {
    const int flags = flagsOf(groups);
    if (dxfName == "DIMENSION") {
        std::vector<Part> parts{{"AcDbDimension", kRest}};
        const auto& more = kDimensionParts[std::min(flags & 7, 6)];
        parts.insert(parts.end(), more.begin(), more.end());
        return parts;
    }
    if (dxfName == "POLYLINE") {
        const char* marker = flags & 16 ? "AcDbPolygonMesh" : flags & 64 ? "AcDbPolyFaceMesh"
                           : flags & 8  ? "AcDb3dPolyline"  : "AcDb2dPolyline";
        return {{marker, kRest}};
    }
    if (dxfName == "VERTEX") {
        const char* marker = (flags & 192) == 192 ? "AcDbPolyFaceMeshVertex" : flags & 128 ? "AcDbFaceRecord"
                           : flags & 64          ? "AcDbPolygonMeshVertex"  : flags & 32  ? "AcDb3dPolylineVertex"
                                                 : "AcDb2dVertex";
        return {{"AcDbVertex", {-1}}, {marker, kRest}};
    }
    for (const auto& t : kTypes)
        if (dxfName == t.type) return std::vector<Part>(t.parts.begin(), t.parts.end());
    return {};
}

void writeGroup(AcDbDxfFiler* filer, const KeptGroup& g) { filer->writeText(g.code, g.text); }

}  // namespace

void writeUpgradedR12Entity(AcDbDxfFiler* filer, std::string_view dxfName, const std::vector<KeptGroup>& groups,
                            AcDbObjectId owner) {
    filer->writeObjectId(330, owner);
    filer->writeSubclass("AcDbEntity");
    bool hasLayer = false;
    for (const auto& g : groups) {
        if (!isCommonEntityCode(g.code)) continue;
        hasLayer = hasLayer || g.code == 8;
        writeGroup(filer, g);
    }
    if (!hasLayer) filer->writeText(8, "0");

    const std::vector<Part> parts = partsOf(dxfName, groups);
    auto partOf = [&](int code) -> const Part* {
        const Part* rest = nullptr;
        for (const auto& p : parts) {
            if (p.codes.size() == 0) {
                if (rest == nullptr) rest = &p;
            } else if (takes(p, code)) {
                return &p;
            }
        }
        return rest;
    };
    // Groups of a type without markers, or that no part takes, follow the common part.
    for (const auto& g : groups)
        if (!isCommonEntityCode(g.code) && partOf(g.code) == nullptr) writeGroup(filer, g);
    for (const auto& p : parts) {
        filer->writeSubclass(p.marker);
        for (const auto& g : groups)
            if (!isCommonEntityCode(g.code) && partOf(g.code) == &p) writeGroup(filer, g);
    }
}

}  // namespace zk::db
