// What the elevation mark tests share: the mark's stored fields set and read through its
// binary filing, a working drawing with the class registered, and the model space's contents.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "db/AcDbEntity.h"
#include "module/entities/AcDbElevation.h"
#include "module_frame/ModuleTestSupport.h"

struct MarkFields {
    AcGePoint3d tip, start, corner, end;
    std::wstring text;
    double height = 4.0;
    Adesk::UInt16 lineWeight = 25;
    Adesk::UInt16 color = 7;
    bool filled = false;
    bool operator==(const MarkFields&) const = default;
};

// A mark standing on (0,0) with its text line from (-2,4) to (10,4), hollow.
MarkFields rightwardMark();

// Gives the mark these fields, as a drawing file would.
void setFields(AcDbElevation& mark, const MarkFields& f);
std::unique_ptr<AcDbElevation> makeMark(const MarkFields& f);
// The stored fields, as the mark files them.
MarkFields fieldsOf(const AcDbElevation& mark);

class ElevationTest : public zk::test::ModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Adds the mark to the working drawing's model space on the layer (made when missing).
    AcDbObjectId addMark(const MarkFields& f, const wchar_t* layer = L"0");
    AcDbObjectId layerNamed(const wchar_t* name);
    // The entities of the model space that are not erased, in drawing order, with their types.
    std::vector<AcDbObjectId> liveEntities(AcDbDatabase& in);
    std::vector<std::wstring> liveTypes(AcDbDatabase& in);
};
