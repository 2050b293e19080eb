// Declares the filing members of a class whose fields are listed once, in a table
// (db/FieldTable.h): the binary and DXF filing both ways and its subclass markers.
#pragma once
#include <string_view>

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace zk::db {
struct DxfItem;
// Specialized by each class filed from a table: `static constexpr FieldTable table{...}`.
template <class Class>
struct FieldsOf;
}  // namespace zk::db

// In the class body: the five filing overrides, and access of the table to the members.
#define ZK_DECLARE_FIELD_FILING(CLASS)                                            \
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;                  \
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;           \
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;           \
    bool dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) override;   \
    bool isOwnSubclassMarker(std::string_view marker) const override;             \
    friend struct zk::db::FieldsOf<CLASS>
