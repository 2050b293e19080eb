// The module as the host and the suite's other programs see it: the vocabulary's names are
// exported symbols of zelkova.so and hold their texts.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <set>
#include <string>

namespace {

// One exported text: the class and member that form its symbol, and the wide string it must point
// to. Class and member are narrow strings because they go into the symbol name. They must match
// the exported spelling letter for letter, since dlsym finds nothing for a near match.
struct Name {
    const char* cls;
    const char* member;
    const wchar_t* text;
};

// The expected vocabulary, one row for each static member, grouped by class. A row is found by
// class and member together, so a member name such as Explain or No may recur in several classes,
// and so may a text: 文本句柄 stands in four rows. Odd spellings such as OrgionEle or LatticeHanele
// are part of the symbols, and changing one here alone makes its lookup fail. Adding or removing a
// row also means changing the count of 193 below, and the count of 29 if a class comes or goes.
const Name kNames[] = {
    {"KPXLaoTian", "Explain", L"老田"},
    {"KPXLaoTian", "No", L"老田编号"},
    {"KPXLaoTian", "TextHandle", L"文本句柄"},
    {"KPXBlock", "BlockNo", L"用地编号"},
    {"KPXBlock", "BlockType", L"用地类别"},
    {"KPXBlock", "BlockName", L"用地名称"},
    {"KPXBlock", "BlockMark", L"用地备注"},
    {"KPXBlock", "BlockOutInType", L"用地内外类型"},
    {"KPXBlock", "BlockHandle", L"用地句柄"},
    {"KPXPlot", "PlotNo", L"地块编号"},
    {"KPXPlot", "PlotLoca", L"坐落单位"},
    {"KPXPlot", "PlotType", L"地类"},
    {"KPXPlot", "PlotUser", L"权利人"},
    {"KPXPlot", "CountyName", L"县名"},
    {"KPXPlot", "TownName", L"乡镇名"},
    {"KPXPlot", "VillateName", L"村名"},
    {"KPXPlot", "TextHandle", L"编号句柄"},
    {"KPXRegionL", "RegionLSameLei", L"沟渠路林同类"},
    {"KPXRegionL", "RegionLType", L"沟渠路林类别"},
    {"KPXRegionL", "RegionLName", L"沟渠路林名称"},
    {"KPXRegionL", "RegionLMark", L"沟渠路林备注"},
    {"KPXRegionL", "RegionLItem", L"沟渠路林子项"},
    {"KPXRegionL", "RegionLArea", L"沟渠路林面积"},
    {"KPXRegionL", "RegionLPrice", L"沟渠路林单价"},
    {"KPXRegionL", "RegionLStartEle", L"沟渠路林起点高程"},
    {"KPXRegionL", "RegionLEndEle", L"沟渠路林终点高程"},
    {"KPXRegionL", "RegionLWidth", L"沟渠路林宽度"},
    {"KPXRegionL", "RegionLLeiYing", L"沟渠路林类型"},
    {"KPXRegionL", "RegionLTextHandle", L"文本句柄"},
    {"KPXRegionL", "RegionLEle", L"区线点高程"},
    {"KPXRegionL", "ControlLattice", L"控制格田"},
    {"KPXRegionL", "RegionLBP", L"边坡P"},
    {"KPXRegionL", "RegionLB", L"边坡B"},
    {"KPXRegionL", "RegionLH", L"边坡H"},
    {"KPXRegionL", "RegionLVSOEDIST", L"VSOEDIST"},
    {"KPXRegionL", "RegionLVSOEELE", L"VSOEELE"},
    {"KPXRegionLText", "RegionLHandle", L"区线句柄"},
    {"KPXRegionLText", "PaneHandle", L"田块句柄"},
    {"KPXRegionLText", "LatticeHandle", L"格田句柄"},
    {"KPXRegionLText", "LaoTianHandle", L"老田句柄"},
    {"KPXRegionLText", "ShuiGongHandle", L"水工建筑物句柄"},
    {"KPXRegionLText", "PlotHandle", L"地块句柄"},
    {"KPXLattice", "Explain", L"格田"},
    {"KPXLattice", "No", L"格田编号"},
    {"KPXLattice", "Area", L"格田面积"},
    {"KPXLattice", "OrgionEle", L"自然高程"},
    {"KPXLattice", "DesignEle", L"设计高程"},
    {"KPXLattice", "EqualEle", L"平均高程"},
    {"KPXLattice", "FillV", L"格田填方量"},
    {"KPXLattice", "DigV", L"格田挖方量"},
    {"KPXLattice", "PeelArea", L"田块剥离面积"},
    {"KPXLattice", "PeelH", L"格田剥离厚度"},
    {"KPXLattice", "PeelV", L"格田剥离方量"},
    {"KPXLattice", "Angle", L"格田方格角度"},
    {"KPXLattice", "Space", L"格田方格间距"},
    {"KPXLattice", "MatureTuV", L"格田熟土挖方"},
    {"KPXLattice", "TextHandle", L"文本句柄"},
    {"KPXLattice", "LaoTainCalHandle", L"LaoTianH"},
    {"KPXLattice", "LaoTainCalField", L"LaoTianF"},
    {"KPXLattice", "LaoTainCalValue", L"LaoTianV"},
    {"KPXPane", "Explain", L"田块"},
    {"KPXPane", "No", L"田块编号"},
    {"KPXPane", "SubNo", L"田块子编号"},
    {"KPXPane", "Area", L"田块面积"},
    {"KPXPane", "OrgionEle", L"自然高程"},
    {"KPXPane", "DesignEle", L"设计高程"},
    {"KPXPane", "AreaSH", L"现状SH"},
    {"KPXPane", "EqualEle", L"平均高程"},
    {"KPXPane", "ScatterSign", L"田块点"},
    {"KPXPane", "FillV", L"田块填方量"},
    {"KPXPane", "DigV", L"田块挖方量"},
    {"KPXPane", "PeelArea", L"田块剥离面积"},
    {"KPXPane", "PeelH", L"田块剥离厚度"},
    {"KPXPane", "PeelV", L"田块剥离方量"},
    {"KPXPane", "NoDimHandle", L"编号标注句柄"},
    {"KPXPane", "EleDimHandle", L"高程标注句柄"},
    {"KPXPane", "MainPaneHandle", L"主田块句柄"},
    {"KPXPane", "Angle", L"田块方格角度"},
    {"KPXPane", "Space", L"田块方格间距"},
    {"KPXGrid", "Explain", L"方格网"},
    {"KPXGrid", "No", L"方格网编号"},
    {"KPXGrid", "FillV", L"方格网填方量"},
    {"KPXGrid", "DigV", L"方格网挖方量"},
    {"KPXGrid", "FileArea", L"方格网填方面积"},
    {"KPXGrid", "DigArea", L"方格网挖方面积"},
    {"KPXGrid", "FillVFormula", L"方格网填方公式"},
    {"KPXGrid", "FillVProcess", L"方格网填方过程"},
    {"KPXGrid", "DigVFormula", L"方格网挖方公式"},
    {"KPXGrid", "DigVProcess", L"方格网挖方过程"},
    {"KPXGrid", "DesignEle", L"方格网设计高程"},
    {"KPXGrid", "Row", L"方格网行"},
    {"KPXGrid", "Col", L"方格网列"},
    {"KPXSubLattice", "LatticeHanele", L"父格田编号"},
    {"KPXSoft_XdName", "Block", L"TIREL用地"},
    {"KPXSoft_XdName", "RegionL", L"TIREL沟渠路林"},
    {"KPXSoft_XdName", "Pane", L"TIREL田块"},
    {"KPXSoft_XdName", "Lattice", L"TIREL格田"},
    {"KPXSoft_XdName", "LaoTian", L"TIREL老田"},
    {"KPXSoft_XdName", "SubLattice", L"TIREL子格田"},
    {"KPXSoft_XdName", "Grid", L"TIREL方格网"},
    {"KPXSoft_XdName", "Contour", L"等高线"},
    {"KPXSoft_XdName", "DigFillAdjust", L"TIREL田块填挖调配"},
    {"KPXSoft_XdName", "DigFillAdjustDim", L"TIREL田块填挖调配标注"},
    {"KPXSoft_XdName", "LatticeDigFillAdjust", L"TIREL格田填挖调配"},
    {"KPXSoft_XdName", "LatticeDigFillAdjustDim", L"TIREL格田填挖调配标注"},
    {"KPXSoft_XdName", "Field", L"TIREL标段"},
    {"KPXSoft_XdName", "SlopeLine", L"TIREL坡度线"},
    {"KPXSoft_XdName", "ShuiGong", L"TIREL水工建筑物"},
    {"KPXSoft_XdName", "RegionLText", L"TIREL区线文本"},
    {"KPXSoft_XdName", "TurnPoint", L"TIREL拐点"},
    {"KPXSoft_XdName", "County", L"TIREL县"},
    {"KPXSoft_XdName", "Town", L"TIREL乡镇"},
    {"KPXSoft_XdName", "Villate", L"TIREL村"},
    {"KPXSoft_XdName", "Plot", L"TIREL地块"},
    {"KPXSoft_XdName", "SectionField", L"TIREL场区"},
    {"KPXSoft_XdName", "DisposeSectionLine", L"TIREL断面线"},
    {"KPXSoft_XdName", "DisposeSectionDataLine", L"TIREL断面数据线"},
    {"KPXSoft_XdName", "SectionLineBorderslope", L"TIREL断面边坡"},
    {"KPXSoft_XdName", "SectionAxisLine", L"TIREL断面径轴线"},
    {"KPXSoft_XdName", "DesignPileLine", L"TIREL设计中桩线"},
    {"KPXDesignPileLine", "Ele", L"标高"},
    {"KPXDesignPileLine", "LeftGrade", L"左坡度"},
    {"KPXDesignPileLine", "RightGrade", L"右坡度"},
    {"KPXDesignPileLine", "LeftWidth", L"左宽度"},
    {"KPXDesignPileLine", "RightWidth", L"右宽度"},
    {"KPXDesignPileLine", "TextHandle", L"文本句柄"},
    {"KPXSectionLineBorderslope", "Explain", L"断面边坡类"},
    {"KPXSectionLineBorderslope", "OriginEle", L"断面边坡点自然标高"},
    {"KPXSectionLineBorderslope", "DesignEle", L"断面边坡点设计标高"},
    {"KPXSectionLineBorderslope", "FillV", L"断面边坡填方量"},
    {"KPXSectionLineBorderslope", "DigV", L"断面边坡挖方量"},
    {"KPXSectionLineBorderslope", "FieldNo", L"断面边坡场区编号"},
    {"KPXSectionLineBorderslope", "No", L"断面边坡编号"},
    {"KPXSectionLineBorderslope", "SubNo", L"断面边坡子编号"},
    {"KPXSectionLineBorderslope", "FillArea", L"断面边坡填方面积"},
    {"KPXSectionLineBorderslope", "DigArea", L"断面边坡挖方面积"},
    {"KPXSectionLineBorderslope", "Width", L"断面边坡宽度"},
    {"KPXDisposeSectionLine", "Explain", L"断面线类"},
    {"KPXDisposeSectionLine", "OriginEle", L"自然标高"},
    {"KPXDisposeSectionLine", "DesignEle", L"设计标高"},
    {"KPXDisposeSectionLine", "FillV", L"填方量"},
    {"KPXDisposeSectionLine", "DigV", L"挖方量"},
    {"KPXDisposeSectionLine", "FieldNo", L"场区编号"},
    {"KPXDisposeSectionLine", "No", L"断面线编号"},
    {"KPXDisposeSectionLine", "FillArea", L"填方面积"},
    {"KPXDisposeSectionLine", "DigArea", L"挖方面积"},
    {"KPXDisposeSectionLine", "Width", L"宽度"},
    {"KPXDisposeSectionLine", "SectionSt", L"标准断面名"},
    {"KPXDisposeSectionLine", "SubNo", L"子编号"},
    {"KPXDisposeSectionLine", "QJV", L"清基量"},
    {"KPXDisposeSectionLine", "RLHandle", L"沟渠路林句柄"},
    {"KPXDisposeSectionLine", "MidDesignEle", L"中桩标高"},
    {"KPXSectionDataLine", "OriginEle", L"自然标高"},
    {"KPXSectionDataLine", "No", L"断面数据线编号"},
    {"KPXSectionField", "No", L"场区编号"},
    {"KPXSectionField", "SectionLineSpace", L"断面间距"},
    {"KPXSectionField", "SectionLineMaxNo", L"最大编号"},
    {"KPXSectionField", "FillV", L"填方量"},
    {"KPXSectionField", "DigV", L"挖方量"},
    {"KPXCounty", "Name", L"县名"},
    {"KPXTown", "Name", L"乡镇名"},
    {"KPXVillate", "Name", L"村名"},
    {"KPXTurnPoint", "TurnPtNo", L"TIREL拐点"},
    {"KPXTurnPoint", "PLHandle", L"拐点PL句柄"},
    {"KPXShuiGong", "ShuiGongType", L"类型"},
    {"KPXShuiGong", "ShuiGongNo", L"编号"},
    {"KPXShuiGong", "ShuiGongAttr", L"属性"},
    {"KPXShuiGong", "OneHandle", L"选择一"},
    {"KPXShuiGong", "TwoHandle", L"选择二"},
    {"KPXSlopeLine", "Grade", L"坡度"},
    {"KPXSlopeLine", "StartEle", L"起点高程"},
    {"KPXField", "No", L"标段编号"},
    {"KPXContour", "Type", L"类型"},
    {"KPXContour", "Ele", L"高程"},
    {"KPX_TextEleSign", "Sign", L"高程标注"},
    {"KPX_TextEleSign", "Handle", L"标识句柄"},
    {"KPXDigFillAdjust", "Explain", L"田块调配类型"},
    {"KPXDigFillAdjust", "AdjustPaneStartNo", L"田块调配起编号"},
    {"KPXDigFillAdjust", "AdjustPaneEndNo", L"田块调配终编号"},
    {"KPXDigFillAdjust", "AdjustLen", L"田块调配运距"},
    {"KPXDigFillAdjust", "AdjustV", L"田块调配量"},
    {"KPXDigFillAdjustDim", "Explain", L"田块调配标注类型"},
    {"KPXDigFillAdjustDim", "AdjustPaneStartNo", L"田块调配标注起编号"},
    {"KPXDigFillAdjustDim", "AdjustPaneEndNo", L"田块调配标注终编号"},
    {"KPXLatticeDigFillAdjust", "Explain", L"格田调配类型"},
    {"KPXLatticeDigFillAdjust", "AdjustPaneStartNo", L"格田调配起编号"},
    {"KPXLatticeDigFillAdjust", "AdjustPaneEndNo", L"格田调配终编号"},
    {"KPXLatticeDigFillAdjust", "AdjustLen", L"格田调配运距"},
    {"KPXLatticeDigFillAdjust", "AdjustV", L"格田调配量"},
    {"KPXLatticeDigFillAdjustDim", "Explain", L"格田调配标注类型"},
    {"KPXLatticeDigFillAdjustDim", "AdjustPaneStartNo", L"格田调配标注起编号"},
    {"KPXLatticeDigFillAdjustDim", "AdjustPaneEndNo", L"格田调配标注终编号"},
    {"KPXTempLine", "Explain", L"tirel临时线"},
};

// Builds the symbol of a static data member under the Itanium C++ ABI: _ZN, each name preceded by
// its length, then E. KPXLaoTian has 10 letters and No has 2, which gives _ZN10KPXLaoTian2NoE. A
// variable's symbol does not carry its type, so finding it says nothing about whether it is a
// pointer or an array; the callers' cast has to be right.
std::string mangledMember(const std::string& cls, const std::string& member) {
    return "_ZN" + std::to_string(cls.size()) + cls + std::to_string(member.size()) + member + "E";
}

// cls& cls::operator=(const cls&)
std::string mangledAssignment(const std::string& cls) {
    // Here aS is operator=, E ends the nested name, and RKS_ is the parameter: a reference to
    // const of the class already named, which S_ stands for. KPXPane gives _ZN7KPXPaneaSERKS_. The
    // return type is not part of the symbol of an ordinary function.
    return "_ZN" + std::to_string(cls.size()) + cls + "aSERKS_";
}

// Opens the built module once for the suite and lets each test look up symbols in it by name. The
// tests use nothing but the handle, so they see what another program would see and need no header
// of the module.
class ExportedModule : public ::testing::Test {
protected:
    // The module is opened without the host's load and unload messages, so it stays loaded to
    // the end of the process (closing it would drop what its start-up made without its unload).
    static void SetUpTestSuite() { handle = dlopen(ZK_MODULE_FILE, RTLD_LAZY | RTLD_LOCAL); }
    // A failed assertion here keeps the test body from running. That matters because glibc takes a
    // null handle as RTLD_DEFAULT, and dlsym would then search the test program instead of the
    // module.
    void SetUp() override { ASSERT_NE(handle, nullptr) << dlerror(); }
    // Static, because SetUpTestSuite has no object and each test gets a new fixture.
    static void* handle;
};
void* ExportedModule::handle = nullptr;

// Looks up each row's symbol and compares the text behind it, so both a missing export and a
// changed text are caught.
TEST_F(ExportedModule, EveryNameIsExportedWithItsText) {
    // Guards the table itself: a row lost in editing would otherwise just go unchecked.
    ASSERT_EQ(std::size(kNames), 193u);
    for (const Name& n : kNames) {
        // Adds class and member to any failure message in the loop, which would otherwise not tell
        // which row failed.
        SCOPED_TRACE(std::string(n.cls) + "::" + n.member);
        // dlsym returns the address of the member, and the member is itself a pointer to the text.
        // Hence the cast to a pointer to a pointer, and the single dereference below to reach the
        // characters.
        const auto* member =
            static_cast<const wchar_t* const*>(dlsym(handle, mangledMember(n.cls, n.member).c_str()));
        // Stops at the first missing symbol, since the next line reads through the pointer.
        ASSERT_NE(member, nullptr);
        EXPECT_STREQ(*member, n.text);
    }
}

// Two classes hold the same text, 文本句柄, under different member names. Each must still be a
// variable with its own address, so that a program linked against either name finds it.
TEST_F(ExportedModule, SharedTextsAreMembersOfTheirOwn) {
    const auto* laoTian = static_cast<const wchar_t* const*>(dlsym(handle, mangledMember("KPXLaoTian", "TextHandle").c_str()));
    const auto* regionL = static_cast<const wchar_t* const*>(dlsym(handle, mangledMember("KPXRegionL", "RegionLTextHandle").c_str()));
    ASSERT_NE(laoTian, nullptr);
    ASSERT_NE(regionL, nullptr);
    // Compares the addresses of the two members, not of their texts. The literals behind them may
    // share storage without breaking this.
    EXPECT_NE(laoTian, regionL);
    EXPECT_STREQ(*laoTian, *regionL);
}

// Each class in the table must also export its copy assignment, a function that a program using
// the class may link to.
TEST_F(ExportedModule, EveryClassExportsItsAssignment) {
    std::set<std::string> classes;
    // The set drops repeats, so the 193 rows shrink to one entry for each class.
    for (const Name& n : kNames) classes.insert(n.cls);
    EXPECT_EQ(classes.size(), 29u);
    // The lookup is only compared with null, so the loop can go on after a failure and report each
    // class that lacks the symbol.
    for (const std::string& cls : classes)
        EXPECT_NE(dlsym(handle, mangledAssignment(cls).c_str()), nullptr) << cls;
}

TEST_F(ExportedModule, EntryPointsAreExported) {
    // The entry point is looked up but not called, in keeping with the suite's opening of the
    // module without host messages. Its name is used unmangled, as a function with C linkage has
    // it.
    EXPECT_NE(dlsym(handle, "acrxEntryPoint"), nullptr);
    // dlsym returns an object pointer, so calling the function takes a cast to its type: no
    // arguments and an int result. The check for null must come before the call.
    auto version = reinterpret_cast<int (*)()>(dlsym(handle, "acrxGetApiVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), 18);
}

}  // namespace
