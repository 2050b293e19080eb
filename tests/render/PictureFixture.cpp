/*
 * Builds small drawings in a database and renders them to pixels that tests can probe. The helpers
 * create layers, text styles, blocks and entities, and return ids with the objects closed again,
 * so a drawing can be put together call by call. drawImage then paints the model space with cairo
 * and copies the result into an Image that no longer depends on cairo. Pass the same view to
 * drawImage and atWorld, or the probes land on other pixels.
 */
#include "PictureFixture.h"
#include <gtest/gtest.h>
#include <cairo.h>
#include <cstdlib>
#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTables.h"
#include "render/ModelSpacePicture.h"

namespace zk::render::test {

bool Rgb::near(const Rgb& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
}

// A point off the image reads as white, the default Rgb, so a probe that misses the page looks
// like empty paper.
Rgb Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::uint32_t p = pixels[static_cast<size_t>(y) * width + x];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

Rgb Image::atWorld(const ViewTransform& view, double x, double y) const {
    const AcGePoint2d p = view.toPage(AcGePoint3d(x, y, 0));
    // Floor and not a plain cast: -0.4 must become -1, which is off the page, while a cast would
    // give column 0.
    return at(int(std::floor(p.x)), int(std::floor(p.y)));
}

Image drawImage(AcDbDatabase& db, const ViewTransform& view) {
    Image img;
    img.width = int(view.pageWidth());
    img.height = int(view.pageHeight());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width, img.height);
    cairo_t* cr = cairo_create(s);
    // A new cairo surface starts out zeroed, which is black in this format.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    drawModelSpace(cr, db, view, PageUnits::pixels());
    // An error sticks to a cairo context, so one check at the end covers all the drawing before
    // it.
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    img.pixels.resize(static_cast<size_t>(img.width) * img.height);
    // Copied pixel by pixel because cairo may pad its rows, while Image packs them without gaps.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.pixels[static_cast<size_t>(y) * img.width + x] =
                reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFFu;
    cairo_surface_destroy(s);
    return img;
}

// The database takes over the entity, which is closed here, so callers go on with the id and not
// the pointer.
AcDbObjectId addToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    ms->close();
    return id;
}

AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name, Adesk::UInt16 color, AcDb::LineWeight weight, bool off,
                      bool frozen) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord();
    rec->setName(name);
    rec->setColor(AcCmColor::fromIndex(color));
    rec->setLineWeight(weight);
    rec->setIsOff(off);
    rec->setIsFrozen(frozen);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
}

AcDbObjectId addTextStyle(AcDbDatabase& db, const wchar_t* name, const wchar_t* fontFile) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbTextStyleTableRecord();
    rec->setName(name);
    rec->setFileName(fontFile);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
}

AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name, const std::vector<AcDbEntity*>& entities) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbBlockTableRecord();
    rec->setName(name);
    AcDbObjectId id;
    // The record joins the table before it receives entities, so it already belongs to the
    // database when they are appended. It stays open for that after the table is closed.
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    table->close();
    for (AcDbEntity* e : entities) {
        EXPECT_EQ(rec->appendAcDbEntity(e), Acad::eOk);
        e->close();
    }
    rec->close();
    return id;
}

// Hands back the same pointer, so calls can be nested while the entity is still outside any
// database.
AcDbEntity* colored(AcDbEntity* e, Adesk::UInt16 color, AcDb::LineWeight weight) {
    e->setColorIndex(color);
    e->setLineWeight(weight);
    return e;
}

}  // namespace zk::render::test
