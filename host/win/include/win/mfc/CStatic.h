// Static texts, frames and lines (window class "Static").
#pragma once
#include "win/mfc/CWnd.h"

class CStatic : public CWnd {
public:
    CStatic() = default;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
};
