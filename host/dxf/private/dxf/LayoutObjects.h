// Layouts that R2010 files need for model space and each paper space. A drawing without any
// (a new one, or one read from R12) is written with minimal LAYOUT objects in an
// ACAD_LAYOUT dictionary, and its layout blocks point at them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "db/AcDbObjectId.h"
#include "dxf/GroupWriter.h"

namespace zk::dxf {

struct MinimalLayout {
    AcDbObjectId block;  // *Model_Space or a *Paper_Space block record
    std::uint64_t handle = 0;
    std::string name;    // "Model", "Layout1", ...
    int tabOrder = 0;
};

struct LayoutPlan {
    std::vector<MinimalLayout> layouts;
    std::uint64_t dictionary = 0;  // handle of the ACAD_LAYOUT dictionary
    bool newDictionary = false;    // the dictionary is written with the layouts
};

// The layout of a layout block, named as AutoCAD names them ("*Paper_Space0" is "Layout2").
MinimalLayout layoutFor(AcDbObjectId block, const std::wstring& blockName, std::uint64_t handle);
// The ACAD_LAYOUT dictionary (when new) and the LAYOUT objects.
void writeLayouts(GroupWriter& w, const LayoutPlan& plan, std::uint64_t namedDictionary);

}  // namespace zk::dxf
