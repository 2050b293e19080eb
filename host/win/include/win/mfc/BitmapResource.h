// Bitmap resources as data: rows of characters, each standing for a colour of the palette.
// A module registers its bitmaps with a BitmapRegistration, as it does its dialog templates.
//
//   const zk::win::PaletteEntry kPalette[] = {{'.', RGB(255, 0, 255)}, {'#', RGB(0, 0, 0)}};
//   const char* const kRows[] = {"..##..", ".#..#.", ...};
//   const zk::win::BitmapResource kBitmap{215, kRows, kPalette};
//   const zk::win::BitmapRegistration kRegistered(kBitmap);
#pragma once
#include <span>

#include "win/WinTypes.h"
#include "win/mfc/ResourceTable.h"
#include "win/mfc/WinMessages.h"

namespace zk::win {

struct PaletteEntry {
    char key;
    COLORREF color;
};

struct BitmapResource {
    UINT id;
    std::span<const char* const> rows;  // all of the same length
    std::span<const PaletteEntry> palette;

    int width() const;
    int height() const { return static_cast<int>(rows.size()); }
    // The colour at (x, y); black for a character the palette lacks.
    COLORREF pixel(int x, int y) const;
};

template <>
ResourceTable<BitmapResource>& ResourceTable<BitmapResource>::get();

using BitmapRegistration = ResourceRegistration<BitmapResource>;

// Among the current resources, then along the resource chain; null when none has the id.
const BitmapResource* findBitmap(UINT id);

}  // namespace zk::win
