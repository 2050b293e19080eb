// Drawings made in code and their pictures in memory, with the pixel checks the picture
// tests share.
#pragma once
#include <cstdint>
#include <vector>
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "ge/AcGePoint2d.h"
#include "render/ViewTransform.h"

namespace zk::render::test {

struct Rgb {
    int r = 255, g = 255, b = 255;
    bool near(const Rgb& o, int tolerance = 8) const;
    bool isWhite() const { return r >= 250 && g >= 250 && b >= 250; }
    bool isDark() const { return r + g + b < 3 * 128; }
};

// A picture painted on white, pixel by pixel.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB
    Rgb at(int x, int y) const;
    // The pixel under a world point.
    Rgb atWorld(const ViewTransform& view, double x, double y) const;
    // Pixels of the rectangle (page units, corners in any order) that meet the predicate.
    template <class F>
    int count(double x0, double y0, double x1, double y1, F f) const {
        int n = 0;
        for (int y = std::max(0, int(std::min(y0, y1))); y <= std::min(height - 1, int(std::max(y0, y1))); ++y)
            for (int x = std::max(0, int(std::min(x0, x1))); x <= std::min(width - 1, int(std::max(x0, x1))); ++x)
                n += f(at(x, y)) ? 1 : 0;
        return n;
    }
};

// The model space drawn into an image of that many pixels, as a PNG picture is drawn.
Image drawImage(AcDbDatabase& db, const ViewTransform& view);

// ---- making drawings ----
AcDbObjectId addToModelSpace(AcDbDatabase& db, AcDbEntity* entity);
AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name, Adesk::UInt16 color,
                      AcDb::LineWeight weight = AcDb::kLnWtByLwDefault, bool off = false, bool frozen = false);
AcDbObjectId addTextStyle(AcDbDatabase& db, const wchar_t* name, const wchar_t* fontFile);
// A block definition holding the entities.
AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name, const std::vector<AcDbEntity*>& entities);
AcDbEntity* colored(AcDbEntity* e, Adesk::UInt16 color, AcDb::LineWeight weight = AcDb::kLnWtByLayer);

}  // namespace zk::render::test
