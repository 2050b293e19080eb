// The look of the coordinate tables' grids: a teal background outside the cells, white cells
// with blue text, editable cells.
#pragma once
#include "kits/GridCtrl.h"

// Empties the grid (no rows, columns or focus cell) and gives it that look.
void resetTableGrid(CGridCtrl& grid);
