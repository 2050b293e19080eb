/*
 * Owns one font object holding a LOGFONT description; CreatePointFont and CreateFont fill in a
 * description and pass it to CreateFontIndirect.
 */
#include "win/mfc/CFont.h"

#include <cwchar>

CFont::~CFont() = default;

// An existing font is never replaced: DeleteObject must come first, otherwise this gives FALSE.
BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
    if (description == nullptr || m_font) return FALSE;
    m_font = std::make_unique<zk::win::FontObject>(zk::win::FontObject{*description, this});
    // The caller's face name may fill the whole array, so the last character is forced to null.
    m_font->description.lfFaceName[LF_FACESIZE - 1] = L'\0';
    return TRUE;
}

// For 9 points pointSize is 90: (8640 + 360) / 720 gives 12, stored as -12 because a negative
// height means character height. A long face name is cut, and the zeroed structure supplies its
// terminator.
BOOL CFont::CreatePointFont(int pointSize, LPCTSTR face, void*) {
    LOGFONT lf{};
    // Tenths of a point to pixels at 96 dpi, rounded: -MulDiv(pointSize, 96, 720).
    lf.lfHeight = -((pointSize * 96 + 360) / 720);
    lf.lfCharSet = DEFAULT_CHARSET;
    if (face) std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR face) {
    LOGFONT lf{height,   width,       escapement,   orientation,   weight,  italic, underline,
               strikeOut, charSet,    outPrecision, clipPrecision, quality, pitchAndFamily, {}};
    if (face) std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::DeleteObject() {
    if (!m_font) return FALSE;
    m_font.reset();
    return TRUE;
}

int CFont::GetLogFont(LOGFONT* description) const {
    if (!m_font || description == nullptr) return 0;
    *description = m_font->description;
    return static_cast<int>(sizeof(LOGFONT));
}
