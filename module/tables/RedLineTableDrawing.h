// "绘表" of the red-line table: its sections drawn as tables in the style "Tirel" on the layer
// "kpx_红线坐标表", the first dragged into place, the others side by side to its right.
#pragma once
#include "module/tables/RedLineLayout.h"

// Names in the drawing.
inline constexpr const wchar_t* kRedLineStyleName = L"Tirel";
inline constexpr const wchar_t* kRedLineLayerName = L"kpx_红线坐标表";
inline constexpr const wchar_t* kRedLineCaption = L"红线坐标表";

// Draws the sections at text height h; a cancelled drag leaves nothing drawn. True when the
// table stands in the drawing.
bool drawRedLineTable(const RedLineLayout& layout, double textHeight);
