#include "win/mfc/BitmapResource.h"

#include <cstring>


namespace zk::win {

// Never destroyed: modules still loaded at exit remove their resources after this library's
// static objects are gone.
template <>
ResourceTable<BitmapResource>& ResourceTable<BitmapResource>::get() {
    static ResourceTable* t = new ResourceTable();
    return *t;
}

int BitmapResource::width() const { return rows.empty() ? 0 : static_cast<int>(std::strlen(rows[0])); }

COLORREF BitmapResource::pixel(int x, int y) const {
    if (y < 0 || y >= height() || x < 0 || x >= static_cast<int>(std::strlen(rows[static_cast<size_t>(y)]))) return 0;
    const char key = rows[static_cast<size_t>(y)][x];
    for (const PaletteEntry& p : palette)
        if (p.key == key) return p.color;
    return 0;
}

const BitmapResource* findBitmap(UINT id) { return ResourceTable<BitmapResource>::get().find(id); }

}  // namespace zk::win
