// CDC: drawing on a device context (DeviceContext.h). CPaintDC and CClientDC draw on a
// window: on the back end's context when it paints, else on a recording one.
#pragma once
#include <memory>

#include "win/CString.h"
#include "win/mfc/CObject.h"
#include "win/mfc/DeviceContext.h"

class CFont;
class CWnd;

#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_SINGLELINE 0x0020
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24

// The colours of the headless desktop's theme.
COLORREF GetSysColor(int index);

class CDC : public CObject {
public:
    CDC() = default;
    HDC m_hDC = nullptr;

    static CDC* FromHandle(HDC dc);
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    BOOL Attach(HDC dc);
    HDC Detach();

    int SaveDC();
    // -1: the state saved last.
    BOOL RestoreDC(int saved);
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    CFont* SelectObject(CFont* font);
    CFont* GetCurrentFont() const;

    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    BOOL TextOut(int x, int y, const CString& text);
    // The text in the rectangle by the DT_ format; gives the text's height.
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;
    CSize GetTextExtent(const CString& text) const;
    int GetClipBox(LPRECT rect) const;
};

// Drawing on a window.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;
    // What was drawn, when it was drawn on a recording context.
    const zk::win::RecordingContext* recording() const { return m_recording.get(); }

private:
    std::unique_ptr<zk::win::RecordingContext> m_recording;
};

class CPaintDC : public CClientDC {
public:
    explicit CPaintDC(CWnd* wnd) : CClientDC(wnd) {}
};
