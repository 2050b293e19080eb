/*
 * Makes up plain layouts for layout blocks and writes them as LAYOUT objects, with a dictionary to
 * list them if the plan asks for a new one. layoutFor() derives a layout's name and tab order from
 * its block's name; writeLayouts() writes the finished plan. Group order matters: codes such as 1,
 * 70, 76 and 330 occur more than once in a LAYOUT and belong to the 100 marker before them.
 */
#include "dxf/LayoutObjects.h"

#include <charconv>

#include "db/AcDbSymbolTable.h"


namespace zk::dxf {

MinimalLayout layoutFor(AcDbObjectId block, const std::wstring& blockName, std::uint64_t handle) {
    MinimalLayout l{block, handle, "Model", 0};
    const std::wstring folded = db::foldSymbolName(blockName);
    if (folded == L"*model_space") return l;
    // The digits after "*paper_space" (a layout block's name has only digits there).
    std::string digits;
    // The prefix is cut off by its length and not compared, so the name must be that of a paper
    // space block.
    for (wchar_t c : folded.substr(std::wstring_view(L"*paper_space").size())) digits.push_back(static_cast<char>(c));
    int n = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // n stays -1 without digits or when they overflow an int, which gives tab 1. "*Paper_Space"
    // becomes Layout1, "*Paper_Space0" Layout2 and "*Paper_Space3" Layout5.
    l.tabOrder = n < 0 || n > 100000 ? 1 : n + 2;
    l.name = "Layout" + std::to_string(l.tabOrder);
    return l;
}

static void writeLayout(GroupWriter& w, const MinimalLayout& l, std::uint64_t dictionary) {
    // Paper space tabs start at 1, so 0 marks model space.
    const bool model = l.tabOrder == 0;
    w.write(0, "LAYOUT");
    w.writeHandle(5, l.handle);
    w.write(102, "{ACAD_REACTORS");
    w.writeHandle(330, dictionary);
    w.write(102, "}");
    w.writeHandle(330, dictionary);
    w.write(100, "AcDbPlotSettings");
    w.write(1, "");
    w.write(2, "none_device");
    w.write(4, "");
    w.write(6, "");
    for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) w.writeDouble(code, 0.0);
    w.writeDouble(142, 1.0);
    w.writeDouble(143, 1.0);
    w.writeInt(70, model ? 1712 : 688);
    w.writeInt(72, 0);
    w.writeInt(73, 0);
    w.writeInt(74, 5);
    w.write(7, "");
    w.writeInt(75, 16);
    w.writeInt(76, 0);
    w.writeInt(77, 2);
    w.writeInt(78, 300);
    w.writeDouble(147, 1.0);
    w.writeDouble(148, 0.0);
    w.writeDouble(149, 0.0);
    w.write(100, "AcDbLayout");
    w.write(1, l.name);
    w.writeInt(70, 1);
    w.writeInt(71, l.tabOrder);
    // The codes of y and z follow from that of x: point(11, 420, 297, ...) writes groups 11 and
    // 21, and group 31 just for a 3D point.
    auto point = [&](int code, double x, double y, double z, bool is3d) {
        w.writeDouble(code, x);
        w.writeDouble(code + 10, y);
        if (is3d) w.writeDouble(code + 20, z);
    };
    point(10, 0, 0, 0, false);
    point(11, 420, 297, 0, false);
    point(12, 0, 0, 0, true);
    point(14, 1e20, 1e20, 1e20, true);
    point(15, -1e20, -1e20, -1e20, true);
    w.writeDouble(146, 0.0);
    point(13, 0, 0, 0, true);
    point(16, 1, 0, 0, true);
    point(17, 0, 1, 0, true);
    w.writeInt(76, 0);
    w.writeHandle(330, l.block.handle().value());
}

// plan.dictionary must be set even when no new dictionary is written, since the layouts name it as
// their owner. The handles listed under 350 are those the LAYOUT objects carry in group 5.
void writeLayouts(GroupWriter& w, const LayoutPlan& plan, std::uint64_t namedDictionary) {
    if (plan.newDictionary) {
        w.write(0, "DICTIONARY");
        w.writeHandle(5, plan.dictionary);
        w.writeHandle(330, namedDictionary);
        w.write(100, "AcDbDictionary");
        w.writeInt(281, 1);
        for (const auto& l : plan.layouts) {
            w.write(3, l.name);
            w.writeHandle(350, l.handle);
        }
    }
    for (const auto& l : plan.layouts) writeLayout(w, l, plan.dictionary);
}

}  // namespace zk::dxf
