/*
 * Clears a grid and sets its colours before its owner fills it.
 */
#include "module/tables/TableGrid.h"

void resetTableGrid(CGridCtrl& grid) {
    grid.DeleteAllItems();
    grid.SetBkColor(RGB(0, 128, 128));
    grid.SetTextBkColor(RGB(255, 255, 255));
    grid.SetTextColor(RGB(0, 0, 255));
    grid.SetEditable(TRUE);
}
