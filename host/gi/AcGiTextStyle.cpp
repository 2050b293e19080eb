#include "gi/AcGiTextStyle.h"
#include <cwchar>
#include "base/AcutString.h"
#include "gi/fonts/FontLibrary.h"

Acad::ErrorStatus AcGiTextStyle::setFont(const ACHAR* typeface, bool bold, bool italic,
                                         int charset, int pitchAndFamily) {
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

zk::gi::FontSpec AcGiTextStyle::fontSpec() const {
    zk::gi::FontSpec spec;
    spec.fontFile = m_fileName;
    spec.bigFontFile = m_bigFont;
    spec.typeface = m_typeface;
    spec.bold = m_bold;
    spec.italic = m_italic;
    spec.charset = m_charset;
    spec.pitchAndFamily = m_pitch;
    return spec;
}

AcGePoint2d AcGiTextStyle::extents(const ACHAR* pStr, Adesk::Boolean, int len, Adesk::Boolean,
                                   AcGiWorldDraw*) const {
    if (pStr == nullptr) return AcGePoint2d(0, 0);
    std::wstring_view text(pStr, len < 0 ? std::wcslen(pStr) : static_cast<size_t>(len));
    zk::gi::TextExtents e =
        zk::gi::FontLibrary::instance().measure(fontSpec(), text, m_size, m_xScale, m_oblique);
    return AcGePoint2d(e.width, e.ascent + e.descent);
}
