/*
 * Keeps a text style's typeface settings and measures strings with them. setFont stores the values
 * that font reads back, and styleFont bundles them with the font file names for the FontLibrary.
 * extents builds that bundle anew on each call, so a changed setting takes effect at the next
 * measurement.
 */
#include "gi/AcGiTextStyle.h"
#include <cwchar>
#include "base/AcutString.h"
#include "gi/fonts/FontLibrary.h"

Acad::ErrorStatus AcGiTextStyle::setFont(const ACHAR* typeface, bool bold, bool italic,
                                         int charset, int pitchAndFamily) {
    // A null typeface is stored as an empty string, since a string cannot be assigned from null.
    m_typeface = typeface ? typeface : L"";
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitch = pitchAndFamily;
    return Acad::eOk;
}

Acad::ErrorStatus AcGiTextStyle::font(ACHAR*& typeface, bool& bold, bool& italic, int& charset,
                                      int& pitchAndFamily) const {
    typeface = acutNewString(m_typeface.c_str());
    bold = m_bold;
    italic = m_italic;
    charset = m_charset;
    pitchAndFamily = m_pitch;
    return Acad::eOk;
}

zk::gi::StyleFont AcGiTextStyle::styleFont() const {
    zk::gi::StyleFont styleFont;
    styleFont.fontFile = m_fileName;
    styleFont.bigFontFile = m_bigFont;
    styleFont.typeface = m_typeface;
    styleFont.bold = m_bold;
    styleFont.italic = m_italic;
    styleFont.charset = m_charset;
    styleFont.pitchAndFamily = m_pitch;
    return styleFont;
}

AcGePoint2d AcGiTextStyle::extents(const ACHAR* pStr, Adesk::Boolean, int len, Adesk::Boolean,
                                   AcGiWorldDraw*) const {
    if (pStr == nullptr) return AcGePoint2d(0, 0);
    // A negative len means pStr is null-terminated; otherwise exactly len characters are read and
    // no terminator is needed.
    std::wstring_view text(pStr, len < 0 ? std::wcslen(pStr) : static_cast<size_t>(len));
    zk::gi::TextExtents e =
        zk::gi::FontLibrary::instance().measure(styleFont(), text, m_size, m_xScale, m_oblique);
    // A size, not a position: the height spans from the top of the ascent to the bottom of the
    // descent.
    return AcGePoint2d(e.width, e.ascent + e.descent);
}
