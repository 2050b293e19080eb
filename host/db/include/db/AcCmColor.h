// An entity or layer colour: by layer, by block, a colour index, or a true colour.
#pragma once
#include "base/Adesk.h"
#include "db/AcDb.h"

class AcCmColor {
public:
    AcCmColor() = default;
    static AcCmColor fromIndex(Adesk::UInt16 index) { AcCmColor c; c.setColorIndex(index); return c; }

    AcDb::ColorMethod colorMethod() const { return static_cast<AcDb::ColorMethod>(m_method); }
    bool isByLayer() const { return m_method == AcDb::kByLayer; }
    bool isByBlock() const { return m_method == AcDb::kByBlock; }
    bool isByACI() const { return m_method == AcDb::kByACI; }
    bool isByColor() const { return m_method == AcDb::kByColor; }
    // 256 by layer, 0 by block, 1..255 an index; a true colour gives its nearest index.
    Adesk::UInt16 colorIndex() const;
    void setColorIndex(Adesk::UInt16 index);
    void setByLayer() { m_method = AcDb::kByLayer; m_index = 256; }
    void setByBlock() { m_method = AcDb::kByBlock; m_index = 0; }
    void setRGB(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b);
    // The colour as 0xRRGGBB: the true colour, or the palette colour of the index.
    Adesk::UInt32 rgb() const;
    Adesk::UInt8 red() const { return static_cast<Adesk::UInt8>(rgb() >> 16); }
    Adesk::UInt8 green() const { return static_cast<Adesk::UInt8>(rgb() >> 8); }
    Adesk::UInt8 blue() const { return static_cast<Adesk::UInt8>(rgb()); }
    bool operator==(const AcCmColor& o) const {
        return m_method == o.m_method && m_index == o.m_index && m_rgb == o.m_rgb;
    }
    bool operator!=(const AcCmColor& o) const { return !(*this == o); }

private:
    Adesk::UInt8 m_method = AcDb::kByLayer;
    Adesk::UInt16 m_index = 256;
    Adesk::UInt32 m_rgb = 0;
};

// The palette colour (0xRRGGBB) of a colour index 1..255 (7 is white).
Adesk::UInt32 acdbIndexToRgb(Adesk::UInt16 index);
// The palette index nearest to a colour.
Adesk::UInt16 acdbRgbToIndex(Adesk::UInt32 rgb);
