/*
 * Colours are held as a palette index, a 24-bit RGB value or a reference to the layer or block,
 * and are converted between index and RGB through one shared table of 256 entries. The table is
 * computed at its first use and only read afterwards. Setting an RGB value also looks up the
 * nearest index, so a colour has an index whichever way it was set.
 */
#include "db/AcCmColor.h"
#include <array>
#include <cmath>

// The standard palette: 1-9 fixed colours, 10-249 24 hues in five shades with full and half
// saturation, 250-255 greys.
static const std::array<Adesk::UInt32, 256>& palette() {
    // A static local is initialised once, even when several threads make the first call together.
    static const std::array<Adesk::UInt32, 256> table = [] {
        std::array<Adesk::UInt32, 256> t{};
        const Adesk::UInt32 fixed[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                         0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
        for (int i = 0; i < 10; ++i) t[i] = fixed[i];
        const double values[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
        for (int i = 10; i < 250; ++i) {
            // The tens give the hue and the last digit gives shade and saturation. Index 31 has
            // hue (3 - 1) * 15 = 30 degrees, full value and saturation 0.5, which makes c 0.5, x
            // 0.25 and m 0.5, and so the RGB value 255, 191, 128.
            double hue = ((i / 10) - 1) * 15.0;
            int shade = (i % 10) / 2;
            double v = values[shade];
            double s = (i % 2 == 0) ? 1.0 : 0.5;
            double c = v * s, h = hue / 60.0;
            double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
            double r = 0, g = 0, b = 0;
            if (h < 1) { r = c; g = x; } else if (h < 2) { r = x; g = c; } else if (h < 3) { g = c; b = x; }
            else if (h < 4) { g = x; b = c; } else if (h < 5) { r = x; b = c; } else { r = c; b = x; }
            double m = v - c;
            auto to8 = [&](double u) { return static_cast<Adesk::UInt32>(std::lround((u + m) * 255)); };
            t[i] = (to8(r) << 16) | (to8(g) << 8) | to8(b);
        }
        const Adesk::UInt32 greys[6] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
        for (int i = 0; i < 6; ++i) t[250 + i] = greys[i];
        return t;
    }();
    return table;
}

Adesk::UInt32 acdbIndexToRgb(Adesk::UInt16 index) {
    // Index 0 and 256 stand for by block and by layer and have no colour of their own; they come
    // out white, as does an index beyond the palette.
    if (index == 0 || index >= 256) return 0xFFFFFF;
    return palette()[index];
}

// Finds the smallest squared distance over the three channels. The search starts at 1 because
// index 0 means by block, so black gets the nearest dark entry. The strict comparison lets the
// lowest index win a tie: white gives 7, not 255.
Adesk::UInt16 acdbRgbToIndex(Adesk::UInt32 rgb) {
    int best = 7;
    long bestDist = -1;
    for (int i = 1; i < 256; ++i) {
        Adesk::UInt32 c = palette()[i];
        long dr = long((c >> 16) & 255) - long((rgb >> 16) & 255);
        long dg = long((c >> 8) & 255) - long((rgb >> 8) & 255);
        long db = long(c & 255) - long(rgb & 255);
        long d = dr * dr + dg * dg + db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return static_cast<Adesk::UInt16>(best);
}

Adesk::UInt16 AcCmColor::colorIndex() const { return m_index; }

void AcCmColor::setColorIndex(Adesk::UInt16 index) {
    // The index alone decides the method, and an RGB value set earlier is dropped.
    m_index = index;
    m_rgb = 0;
    m_method = index == 256 ? AcDb::kByLayer : index == 0 ? AcDb::kByBlock : AcDb::kByACI;
}

void AcCmColor::setRGB(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) {
    m_method = AcDb::kByColor;
    m_rgb = (Adesk::UInt32(r) << 16) | (Adesk::UInt32(g) << 8) | b;
    // The index is only the nearest match; rgb() still returns the exact value, since it looks at
    // the method first.
    m_index = acdbRgbToIndex(m_rgb);
}

Adesk::UInt32 AcCmColor::rgb() const { return isByColor() ? m_rgb : acdbIndexToRgb(m_index); }
