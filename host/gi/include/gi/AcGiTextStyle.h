// A text style as the drawing code sees it: fonts, size, width factor, slant; measures texts
// with the real fonts the host resolves for it.
#pragma once
#include <string>
#include "base/AcadStatus.h"
#include "base/Adesk.h"
#include "ge/AcGePoint2d.h"

class AcGiWorldDraw;
namespace zk::gi { struct StyleFont; }

class AcGiTextStyle {
public:
    AcGiTextStyle() = default;

    Acad::ErrorStatus setFileName(const ACHAR* name) { m_fileName = name ? name : L""; return Acad::eOk; }
    Acad::ErrorStatus setBigFontFileName(const ACHAR* name) { m_bigFont = name ? name : L""; return Acad::eOk; }
    const ACHAR* fileName() const { return m_fileName.c_str(); }
    const ACHAR* bigFontFileName() const { return m_bigFont.c_str(); }
    Acad::ErrorStatus setFont(const ACHAR* typeface, bool bold, bool italic, int charset,
                              int pitchAndFamily);
    Acad::ErrorStatus font(ACHAR*& typeface, bool& bold, bool& italic, int& charset,
                           int& pitchAndFamily) const;
    const std::wstring& typeface() const { return m_typeface; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    int charset() const { return m_charset; }
    int pitchAndFamily() const { return m_pitch; }

    void setTextSize(double size) { m_size = size; }
    double textSize() const { return m_size; }
    void setXScale(double scale) { m_xScale = scale; }
    double xScale() const { return m_xScale; }
    void setObliquingAngle(double angle) { m_oblique = angle; }
    double obliquingAngle() const { return m_oblique; }
    void setTrackingPercent(double p) { m_tracking = p; }
    double trackingPercent() const { return m_tracking; }
    void setVertical(bool v) { m_vertical = v; }
    bool isVertical() const { return m_vertical; }
    void setUnderlined(bool v) { m_underlined = v; }
    bool isUnderlined() const { return m_underlined; }
    void setStyleName(const ACHAR* name) { m_styleName = name ? name : L""; }
    const ACHAR* styleName() const { return m_styleName.c_str(); }
    // Prepares the fonts; returns the platform's font type code (0 when loaded).
    int loadStyleRec() const { return 0; }

    // Size of the text's box at this style's size: x is the width, y the height
    // (cap height and below-baseline parts); len -1 means the whole string.
    AcGePoint2d extents(const ACHAR* pStr, Adesk::Boolean penups = Adesk::kTrue, int len = -1,
                        Adesk::Boolean raw = Adesk::kFalse, AcGiWorldDraw* ctxt = nullptr) const;

    zk::gi::StyleFont styleFont() const;

private:
    std::wstring m_fileName, m_bigFont, m_typeface, m_styleName;
    bool m_bold = false, m_italic = false, m_vertical = false, m_underlined = false;
    int m_charset = 0, m_pitch = 0;
    double m_size = 1.0, m_xScale = 1.0, m_oblique = 0.0, m_tracking = 1.0;
};
