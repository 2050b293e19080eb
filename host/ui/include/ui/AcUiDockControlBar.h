// The host's dockable control bar: a child window of the main frame that docks at one of the
// frame's edges or floats, and that the frame shows and hides (ShowControlBar). The bar keeps
// its docking state; a back end that shows the frame reads it from the bar.
#pragma once
#include <vector>
#include "win/mfc/CControlBar.h"

// The edges a bar may dock at (EnableDocking) and docks at (DockControlBar).
#define CBRS_ALIGN_LEFT 0x1000u
#define CBRS_ALIGN_TOP 0x2000u
#define CBRS_ALIGN_RIGHT 0x4000u
#define CBRS_ALIGN_BOTTOM 0x8000u
#define CBRS_ALIGN_ANY 0xF000u

// The frame's dock bars, one per edge.
#define AFX_IDW_DOCKBAR_TOP 0xE81Bu
#define AFX_IDW_DOCKBAR_LEFT 0xE81Cu
#define AFX_IDW_DOCKBAR_RIGHT 0xE81Du
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81Eu

class CCreateContext;

class CAdUiDockControlBar : public CControlBar {
public:
    CAdUiDockControlBar() = default;

    // Creates the bar's window as a child of the frame; it floats until docked.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr);
    // The edges the bar may dock at (CBRS_ALIGN_...); 0 keeps it floating.
    void EnableDocking(DWORD alignments);
    // Docks the bar at the edge (one CBRS_ALIGN_... value) of the frame's client area: at a side
    // with the width of rect (else its own) and the frame's height, at the top or bottom with
    // rect's height and the frame's width. FALSE, and the bar left where it is, without a
    // window or for an edge not enabled.
    BOOL DockControlBar(DWORD edge, const RECT* rect = nullptr);
    // Floats the bar with its top-left corner at the point of the frame's client area.
    BOOL FloatControlBar(CPoint at);
    // Puts the bar where the saved state says; without a state (none is saved here) the bar
    // stays where it is docked or floats.
    BOOL RestoreControlBar(UINT dockBarId = AFX_IDW_DOCKBAR_LEFT, void* state = nullptr);

    BOOL IsFloating() const { return m_dockedAt == 0; }
    // The edge it is docked at (CBRS_ALIGN_...), 0 while it floats.
    DWORD dockedAt() const { return m_dockedAt; }
    DWORD dockingEnabled() const { return m_dockable; }

    // The bars of the window's children that are shown, in z-order.
    static std::vector<CAdUiDockControlBar*> shownBars(CWnd* frame);

private:
    DWORD m_dockable = 0;
    DWORD m_dockedAt = 0;
};

class CAcUiDockControlBar : public CAdUiDockControlBar {
public:
    CAcUiDockControlBar() = default;
};
