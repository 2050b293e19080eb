#include "db/proxies/R12Upgrade.h"
#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include "base/Blanks.h"
#include "db/AcDbDxfFiler.h"

namespace zk::db {
namespace {

// One subclass of an entity type: its marker and the groups it takes (x codes of points).
// A part that takes the rest gets every group no other part takes; a part with neither is
// a marker alone.
struct Part {
    const char* marker;
    std::span<const int> codes = {};
    bool rest = false;
};

constexpr int kAttdefCodes[] = {3, 2, 70, 73, 74, 280};
constexpr int kAttribCodes[] = {2, 70, 73, 74, 280};
constexpr int kAlignedCodes[] = {13, 14, 50};
constexpr int kTwoLineAngularCodes[] = {13, 14, 15, 16};
constexpr int kRadialCodes[] = {15, 40};
constexpr int kThreePointAngularCodes[] = {13, 14, 15};
constexpr int kOrdinateCodes[] = {13, 14};

struct TypeParts {
    const char* type;
    std::array<Part, 2> parts;
    int count;
};

const TypeParts kTypes[] = {
    {"SOLID", {{{"AcDbTrace", {}, true}}}, 1},
    {"TRACE", {{{"AcDbTrace", {}, true}}}, 1},
    {"3DFACE", {{{"AcDbFace", {}, true}}}, 1},
    {"SHAPE", {{{"AcDbShape", {}, true}}}, 1},
    {"VIEWPORT", {{{"AcDbViewport", {}, true}}}, 1},
    {"ATTDEF", {{{"AcDbText", {}, true}, {"AcDbAttributeDefinition", kAttdefCodes}}}, 2},
    {"ATTRIB", {{{"AcDbText", {}, true}, {"AcDbAttribute", kAttribCodes}}}, 2},
};

// Dimension parts after "AcDbDimension", by dimension type (group 70, low three bits).
const TypeParts kDimensionParts[] = {
    {"rotated", {{{"AcDbAlignedDimension", kAlignedCodes}, {"AcDbRotatedDimension"}}}, 2},
    {"aligned", {{{"AcDbAlignedDimension", kAlignedCodes}}}, 1},
    {"angular", {{{"AcDb2LineAngularDimension", kTwoLineAngularCodes}}}, 1},
    {"diameter", {{{"AcDbDiametricDimension", kRadialCodes}}}, 1},
    {"radius", {{{"AcDbRadialDimension", kRadialCodes}}}, 1},
    {"angular 3 points", {{{"AcDb3PointAngularDimension", kThreePointAngularCodes}}}, 1},
    {"ordinate", {{{"AcDbOrdinateDimension", kOrdinateCodes}}}, 1},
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

void appendParts(std::vector<Part>& parts, const TypeParts& t) {
    parts.insert(parts.end(), t.parts.begin(), t.parts.begin() + t.count);
}

// The flags (group 70) of an entity, 0 when it has none.
int flagsOf(const std::vector<KeptGroup>& groups) {
    for (const auto& g : groups) {
        if (g.code != 70) continue;
        int v = 0;
        const std::string_view t = zk::trimBlanks(g.text);
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    }
    return 0;
}

// The parts of a type; those of dimensions, polylines and vertices depend on their flags.
std::vector<Part> partsOf(std::string_view dxfName, const std::vector<KeptGroup>& groups) {
    const int flags = flagsOf(groups);
    std::vector<Part> parts;
    if (dxfName == "DIMENSION") {
        parts.push_back({"AcDbDimension", {}, true});
        appendParts(parts, kDimensionParts[std::min(flags & 7, 6)]);
    } else if (dxfName == "POLYLINE") {
        parts.push_back({flags & 16 ? "AcDbPolygonMesh" : flags & 64 ? "AcDbPolyFaceMesh"
                         : flags & 8  ? "AcDb3dPolyline"  : "AcDb2dPolyline", {}, true});
    } else if (dxfName == "VERTEX") {
        parts.push_back({"AcDbVertex"});
        parts.push_back({(flags & 192) == 192 ? "AcDbPolyFaceMeshVertex" : flags & 128 ? "AcDbFaceRecord"
                         : flags & 64          ? "AcDbPolygonMeshVertex"  : flags & 32  ? "AcDb3dPolylineVertex"
                                               : "AcDb2dVertex", {}, true});
    } else {
        for (const auto& t : kTypes)
            if (dxfName == t.type) appendParts(parts, t);
    }
    return parts;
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
            if (takes(p, code)) return &p;
            if (p.rest && rest == nullptr) rest = &p;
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
