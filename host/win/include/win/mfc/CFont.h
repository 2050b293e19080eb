// Fonts: a CFont holds a font made from a description (LOGFONT). Headless, a font is its
// description; a showing back end draws with it.
#pragma once
#include <memory>

#include "win/mfc/CObject.h"
#include "win/mfc/WinMessages.h"

#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_CHARSET 1
#define ANSI_CHARSET 0
#define GB2312_CHARSET 134
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DEFAULT_PITCH 0
#define FF_DONTCARE 0

struct LOGFONT {
    LONG lfHeight;        // negative: character height in pixels; positive: cell height
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];  // cut to 31 characters
};
using LPLOGFONT = LOGFONT*;

class CFont;

namespace zk::win {
struct FontObject {
    LOGFONT description;
    CFont* owner;
};
}  // namespace zk::win

class CGdiObject : public CObject {
public:
    CGdiObject() = default;
};

class CFont : public CGdiObject {
public:
    CFont() = default;
    ~CFont() override;

    BOOL CreateFontIndirect(const LOGFONT* description);
    // pointSize in tenths of a point, on a 96-dpi screen.
    BOOL CreatePointFont(int pointSize, LPCTSTR face, void* dc = nullptr);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCTSTR face);
    BOOL DeleteObject();
    int GetLogFont(LOGFONT* description) const;
    HFONT GetSafeHandle() const { return m_font.get(); }
    operator HFONT() const { return m_font.get(); }
    static CFont* FromHandle(HFONT font) { return font ? font->owner : nullptr; }

private:
    std::unique_ptr<zk::win::FontObject> m_font;
};
