// CxShadeButton: the shaded push button of the button kit. It keeps its shading (style,
// granularity, highlight, colouring and colour) and its text colour and font; the desktop back
// end draws it shaded, headless it is a plain push button.
#pragma once
#include "win/mfc/CButton.h"

// Shading styles.
#define SHS_NOISE 0
#define SHS_DIAGSHADE 1
#define SHS_HSHADE 2
#define SHS_VSHADE 3
#define SHS_HBUMP 4
#define SHS_VBUMP 5
#define SHS_SOFTBUMP 6
#define SHS_HARDBUMP 7
#define SHS_METAL 8

class CxShadeButton : public CButton {
public:
    CxShadeButton() = default;

    struct Shade {
        UINT style = SHS_NOISE;
        BYTE granularity = 8;
        BYTE highlight = 10;
        BYTE coloring = 0;
        COLORREF color = 0;
    };

    void SetShade(UINT shadeId = 0, BYTE granularity = 8, BYTE highlight = 10, BYTE coloring = 0,
                  COLORREF color = 0);
    const Shade& shade() const { return m_shade; }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }

private:
    Shade m_shade;
    COLORREF m_textColor = 0;
};
