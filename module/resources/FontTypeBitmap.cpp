// Bitmap 215: the font list's two icons of 15 x 12 pixels side by side, magenta transparent.
// Image 0 is a small printer, image 1 the double-T mark of TrueType fonts.
#include "module/resources/resource.h"
#include "win/mfc/BitmapResource.h"

namespace {

const zk::win::PaletteEntry kPalette[] = {
    {'.', RGB(255, 0, 255)},
    {'#', RGB(0, 0, 0)},
    {'g', RGB(128, 128, 128)},
    {'w', RGB(255, 255, 255)},
};

const char* const kRows[] = {
    // printer         TrueType
    "..............."  "...............",
    "....#######...."  ".ggggggg.......",
    "....#wwwww#...."  ".g..g..g.......",
    "....#wwwww#...."  "....g..........",
    "..###########.."  "....g.#######..",
    ".#ggggggggggg#."  "....g.#..#..#..",
    ".#ggggggggg#g#."  "...ggg...#.....",
    ".#ggggggggggg#."  ".........#.....",
    ".#############."  ".........#.....",
    "..#wwwwwwwww#.."  ".........#.....",
    "..###########.."  "........###....",
    "..............."  "...............",
};

const zk::win::BitmapResource kBitmap{IDB_FONTTYPES, kRows, kPalette};
const zk::win::BitmapRegistration kRegistration(kBitmap);

}  // namespace
