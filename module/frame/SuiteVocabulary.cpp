#include "module/frame/SuiteVocabulary.h"

const wchar_t* const KPXLaoTian::Explain = L"老田";
const wchar_t* const KPXLaoTian::No = L"老田编号";
const wchar_t* const KPXLaoTian::TextHandle = L"文本句柄";
KPXLaoTian& KPXLaoTian::operator=(const KPXLaoTian&) = default;

const wchar_t* const KPXBlock::BlockNo = L"用地编号";
const wchar_t* const KPXBlock::BlockType = L"用地类别";
const wchar_t* const KPXBlock::BlockName = L"用地名称";
const wchar_t* const KPXBlock::BlockMark = L"用地备注";
const wchar_t* const KPXBlock::BlockOutInType = L"用地内外类型";
const wchar_t* const KPXBlock::BlockHandle = L"用地句柄";
KPXBlock& KPXBlock::operator=(const KPXBlock&) = default;

const wchar_t* const KPXPlot::PlotNo = L"地块编号";
const wchar_t* const KPXPlot::PlotLoca = L"坐落单位";
const wchar_t* const KPXPlot::PlotType = L"地类";
const wchar_t* const KPXPlot::PlotUser = L"权利人";
const wchar_t* const KPXPlot::CountyName = L"县名";
const wchar_t* const KPXPlot::TownName = L"乡镇名";
const wchar_t* const KPXPlot::VillateName = L"村名";
const wchar_t* const KPXPlot::TextHandle = L"编号句柄";
KPXPlot& KPXPlot::operator=(const KPXPlot&) = default;

const wchar_t* const KPXRegionL::RegionLSameLei = L"沟渠路林同类";
const wchar_t* const KPXRegionL::RegionLType = L"沟渠路林类别";
const wchar_t* const KPXRegionL::RegionLName = L"沟渠路林名称";
const wchar_t* const KPXRegionL::RegionLMark = L"沟渠路林备注";
const wchar_t* const KPXRegionL::RegionLItem = L"沟渠路林子项";
const wchar_t* const KPXRegionL::RegionLArea = L"沟渠路林面积";
const wchar_t* const KPXRegionL::RegionLPrice = L"沟渠路林单价";
const wchar_t* const KPXRegionL::RegionLStartEle = L"沟渠路林起点高程";
const wchar_t* const KPXRegionL::RegionLEndEle = L"沟渠路林终点高程";
const wchar_t* const KPXRegionL::RegionLWidth = L"沟渠路林宽度";
const wchar_t* const KPXRegionL::RegionLLeiYing = L"沟渠路林类型";
const wchar_t* const KPXRegionL::RegionLTextHandle = L"文本句柄";
const wchar_t* const KPXRegionL::RegionLEle = L"区线点高程";
const wchar_t* const KPXRegionL::ControlLattice = L"控制格田";
const wchar_t* const KPXRegionL::RegionLBP = L"边坡P";
const wchar_t* const KPXRegionL::RegionLB = L"边坡B";
const wchar_t* const KPXRegionL::RegionLH = L"边坡H";
const wchar_t* const KPXRegionL::RegionLVSOEDIST = L"VSOEDIST";
const wchar_t* const KPXRegionL::RegionLVSOEELE = L"VSOEELE";
KPXRegionL& KPXRegionL::operator=(const KPXRegionL&) = default;

const wchar_t* const KPXRegionLText::RegionLHandle = L"区线句柄";
const wchar_t* const KPXRegionLText::PaneHandle = L"田块句柄";
const wchar_t* const KPXRegionLText::LatticeHandle = L"格田句柄";
const wchar_t* const KPXRegionLText::LaoTianHandle = L"老田句柄";
const wchar_t* const KPXRegionLText::ShuiGongHandle = L"水工建筑物句柄";
const wchar_t* const KPXRegionLText::PlotHandle = L"地块句柄";
KPXRegionLText& KPXRegionLText::operator=(const KPXRegionLText&) = default;

const wchar_t* const KPXLattice::Explain = L"格田";
const wchar_t* const KPXLattice::No = L"格田编号";
const wchar_t* const KPXLattice::Area = L"格田面积";
const wchar_t* const KPXLattice::OrgionEle = L"自然高程";
const wchar_t* const KPXLattice::DesignEle = L"设计高程";
const wchar_t* const KPXLattice::EqualEle = L"平均高程";
const wchar_t* const KPXLattice::FillV = L"格田填方量";
const wchar_t* const KPXLattice::DigV = L"格田挖方量";
const wchar_t* const KPXLattice::PeelArea = L"田块剥离面积";
const wchar_t* const KPXLattice::PeelH = L"格田剥离厚度";
const wchar_t* const KPXLattice::PeelV = L"格田剥离方量";
const wchar_t* const KPXLattice::Angle = L"格田方格角度";
const wchar_t* const KPXLattice::Space = L"格田方格间距";
const wchar_t* const KPXLattice::MatureTuV = L"格田熟土挖方";
const wchar_t* const KPXLattice::TextHandle = L"文本句柄";
const wchar_t* const KPXLattice::LaoTainCalHandle = L"LaoTianH";
const wchar_t* const KPXLattice::LaoTainCalField = L"LaoTianF";
const wchar_t* const KPXLattice::LaoTainCalValue = L"LaoTianV";
KPXLattice& KPXLattice::operator=(const KPXLattice&) = default;

const wchar_t* const KPXPane::Explain = L"田块";
const wchar_t* const KPXPane::No = L"田块编号";
const wchar_t* const KPXPane::SubNo = L"田块子编号";
const wchar_t* const KPXPane::Area = L"田块面积";
const wchar_t* const KPXPane::OrgionEle = L"自然高程";
const wchar_t* const KPXPane::DesignEle = L"设计高程";
const wchar_t* const KPXPane::AreaSH = L"现状SH";
const wchar_t* const KPXPane::EqualEle = L"平均高程";
const wchar_t* const KPXPane::ScatterSign = L"田块点";
const wchar_t* const KPXPane::FillV = L"田块填方量";
const wchar_t* const KPXPane::DigV = L"田块挖方量";
const wchar_t* const KPXPane::PeelArea = L"田块剥离面积";
const wchar_t* const KPXPane::PeelH = L"田块剥离厚度";
const wchar_t* const KPXPane::PeelV = L"田块剥离方量";
const wchar_t* const KPXPane::NoDimHandle = L"编号标注句柄";
const wchar_t* const KPXPane::EleDimHandle = L"高程标注句柄";
const wchar_t* const KPXPane::MainPaneHandle = L"主田块句柄";
const wchar_t* const KPXPane::Angle = L"田块方格角度";
const wchar_t* const KPXPane::Space = L"田块方格间距";
KPXPane& KPXPane::operator=(const KPXPane&) = default;

const wchar_t* const KPXGrid::Explain = L"方格网";
const wchar_t* const KPXGrid::No = L"方格网编号";
const wchar_t* const KPXGrid::FillV = L"方格网填方量";
const wchar_t* const KPXGrid::DigV = L"方格网挖方量";
const wchar_t* const KPXGrid::FileArea = L"方格网填方面积";
const wchar_t* const KPXGrid::DigArea = L"方格网挖方面积";
const wchar_t* const KPXGrid::FillVFormula = L"方格网填方公式";
const wchar_t* const KPXGrid::FillVProcess = L"方格网填方过程";
const wchar_t* const KPXGrid::DigVFormula = L"方格网挖方公式";
const wchar_t* const KPXGrid::DigVProcess = L"方格网挖方过程";
const wchar_t* const KPXGrid::DesignEle = L"方格网设计高程";
const wchar_t* const KPXGrid::Row = L"方格网行";
const wchar_t* const KPXGrid::Col = L"方格网列";
KPXGrid& KPXGrid::operator=(const KPXGrid&) = default;

const wchar_t* const KPXSubLattice::LatticeHanele = L"父格田编号";
KPXSubLattice& KPXSubLattice::operator=(const KPXSubLattice&) = default;

const wchar_t* const KPXSoft_XdName::Block = L"TIREL用地";
const wchar_t* const KPXSoft_XdName::RegionL = L"TIREL沟渠路林";
const wchar_t* const KPXSoft_XdName::Pane = L"TIREL田块";
const wchar_t* const KPXSoft_XdName::Lattice = L"TIREL格田";
const wchar_t* const KPXSoft_XdName::LaoTian = L"TIREL老田";
const wchar_t* const KPXSoft_XdName::SubLattice = L"TIREL子格田";
const wchar_t* const KPXSoft_XdName::Grid = L"TIREL方格网";
const wchar_t* const KPXSoft_XdName::Contour = L"等高线";
const wchar_t* const KPXSoft_XdName::DigFillAdjust = L"TIREL田块填挖调配";
const wchar_t* const KPXSoft_XdName::DigFillAdjustDim = L"TIREL田块填挖调配标注";
const wchar_t* const KPXSoft_XdName::LatticeDigFillAdjust = L"TIREL格田填挖调配";
const wchar_t* const KPXSoft_XdName::LatticeDigFillAdjustDim = L"TIREL格田填挖调配标注";
const wchar_t* const KPXSoft_XdName::Field = L"TIREL标段";
const wchar_t* const KPXSoft_XdName::SlopeLine = L"TIREL坡度线";
const wchar_t* const KPXSoft_XdName::ShuiGong = L"TIREL水工建筑物";
const wchar_t* const KPXSoft_XdName::RegionLText = L"TIREL区线文本";
const wchar_t* const KPXSoft_XdName::TurnPoint = L"TIREL拐点";
const wchar_t* const KPXSoft_XdName::County = L"TIREL县";
const wchar_t* const KPXSoft_XdName::Town = L"TIREL乡镇";
const wchar_t* const KPXSoft_XdName::Villate = L"TIREL村";
const wchar_t* const KPXSoft_XdName::Plot = L"TIREL地块";
const wchar_t* const KPXSoft_XdName::SectionField = L"TIREL场区";
const wchar_t* const KPXSoft_XdName::DisposeSectionLine = L"TIREL断面线";
const wchar_t* const KPXSoft_XdName::DisposeSectionDataLine = L"TIREL断面数据线";
const wchar_t* const KPXSoft_XdName::SectionLineBorderslope = L"TIREL断面边坡";
const wchar_t* const KPXSoft_XdName::SectionAxisLine = L"TIREL断面径轴线";
const wchar_t* const KPXSoft_XdName::DesignPileLine = L"TIREL设计中桩线";
KPXSoft_XdName& KPXSoft_XdName::operator=(const KPXSoft_XdName&) = default;

const wchar_t* const KPXDesignPileLine::Ele = L"标高";
const wchar_t* const KPXDesignPileLine::LeftGrade = L"左坡度";
const wchar_t* const KPXDesignPileLine::RightGrade = L"右坡度";
const wchar_t* const KPXDesignPileLine::LeftWidth = L"左宽度";
const wchar_t* const KPXDesignPileLine::RightWidth = L"右宽度";
const wchar_t* const KPXDesignPileLine::TextHandle = L"文本句柄";
KPXDesignPileLine& KPXDesignPileLine::operator=(const KPXDesignPileLine&) = default;

const wchar_t* const KPXSectionLineBorderslope::Explain = L"断面边坡类";
const wchar_t* const KPXSectionLineBorderslope::OriginEle = L"断面边坡点自然标高";
const wchar_t* const KPXSectionLineBorderslope::DesignEle = L"断面边坡点设计标高";
const wchar_t* const KPXSectionLineBorderslope::FillV = L"断面边坡填方量";
const wchar_t* const KPXSectionLineBorderslope::DigV = L"断面边坡挖方量";
const wchar_t* const KPXSectionLineBorderslope::FieldNo = L"断面边坡场区编号";
const wchar_t* const KPXSectionLineBorderslope::No = L"断面边坡编号";
const wchar_t* const KPXSectionLineBorderslope::SubNo = L"断面边坡子编号";
const wchar_t* const KPXSectionLineBorderslope::FillArea = L"断面边坡填方面积";
const wchar_t* const KPXSectionLineBorderslope::DigArea = L"断面边坡挖方面积";
const wchar_t* const KPXSectionLineBorderslope::Width = L"断面边坡宽度";
KPXSectionLineBorderslope& KPXSectionLineBorderslope::operator=(const KPXSectionLineBorderslope&) = default;

const wchar_t* const KPXDisposeSectionLine::Explain = L"断面线类";
const wchar_t* const KPXDisposeSectionLine::OriginEle = L"自然标高";
const wchar_t* const KPXDisposeSectionLine::DesignEle = L"设计标高";
const wchar_t* const KPXDisposeSectionLine::FillV = L"填方量";
const wchar_t* const KPXDisposeSectionLine::DigV = L"挖方量";
const wchar_t* const KPXDisposeSectionLine::FieldNo = L"场区编号";
const wchar_t* const KPXDisposeSectionLine::No = L"断面线编号";
const wchar_t* const KPXDisposeSectionLine::FillArea = L"填方面积";
const wchar_t* const KPXDisposeSectionLine::DigArea = L"挖方面积";
const wchar_t* const KPXDisposeSectionLine::Width = L"宽度";
const wchar_t* const KPXDisposeSectionLine::SectionSt = L"标准断面名";
const wchar_t* const KPXDisposeSectionLine::SubNo = L"子编号";
const wchar_t* const KPXDisposeSectionLine::QJV = L"清基量";
const wchar_t* const KPXDisposeSectionLine::RLHandle = L"沟渠路林句柄";
const wchar_t* const KPXDisposeSectionLine::MidDesignEle = L"中桩标高";
KPXDisposeSectionLine& KPXDisposeSectionLine::operator=(const KPXDisposeSectionLine&) = default;

const wchar_t* const KPXSectionDataLine::OriginEle = L"自然标高";
const wchar_t* const KPXSectionDataLine::No = L"断面数据线编号";
KPXSectionDataLine& KPXSectionDataLine::operator=(const KPXSectionDataLine&) = default;

const wchar_t* const KPXSectionField::No = L"场区编号";
const wchar_t* const KPXSectionField::SectionLineSpace = L"断面间距";
const wchar_t* const KPXSectionField::SectionLineMaxNo = L"最大编号";
const wchar_t* const KPXSectionField::FillV = L"填方量";
const wchar_t* const KPXSectionField::DigV = L"挖方量";
KPXSectionField& KPXSectionField::operator=(const KPXSectionField&) = default;

const wchar_t* const KPXCounty::Name = L"县名";
KPXCounty& KPXCounty::operator=(const KPXCounty&) = default;

const wchar_t* const KPXTown::Name = L"乡镇名";
KPXTown& KPXTown::operator=(const KPXTown&) = default;

const wchar_t* const KPXVillate::Name = L"村名";
KPXVillate& KPXVillate::operator=(const KPXVillate&) = default;

const wchar_t* const KPXTurnPoint::TurnPtNo = L"TIREL拐点";
const wchar_t* const KPXTurnPoint::PLHandle = L"拐点PL句柄";
KPXTurnPoint& KPXTurnPoint::operator=(const KPXTurnPoint&) = default;

const wchar_t* const KPXShuiGong::ShuiGongType = L"类型";
const wchar_t* const KPXShuiGong::ShuiGongNo = L"编号";
const wchar_t* const KPXShuiGong::ShuiGongAttr = L"属性";
const wchar_t* const KPXShuiGong::OneHandle = L"选择一";
const wchar_t* const KPXShuiGong::TwoHandle = L"选择二";
KPXShuiGong& KPXShuiGong::operator=(const KPXShuiGong&) = default;

const wchar_t* const KPXSlopeLine::Grade = L"坡度";
const wchar_t* const KPXSlopeLine::StartEle = L"起点高程";
KPXSlopeLine& KPXSlopeLine::operator=(const KPXSlopeLine&) = default;

const wchar_t* const KPXField::No = L"标段编号";
KPXField& KPXField::operator=(const KPXField&) = default;

const wchar_t* const KPXContour::Type = L"类型";
const wchar_t* const KPXContour::Ele = L"高程";
KPXContour& KPXContour::operator=(const KPXContour&) = default;

const wchar_t* const KPX_TextEleSign::Sign = L"高程标注";
const wchar_t* const KPX_TextEleSign::Handle = L"标识句柄";
KPX_TextEleSign& KPX_TextEleSign::operator=(const KPX_TextEleSign&) = default;

const wchar_t* const KPXDigFillAdjust::Explain = L"田块调配类型";
const wchar_t* const KPXDigFillAdjust::AdjustPaneStartNo = L"田块调配起编号";
const wchar_t* const KPXDigFillAdjust::AdjustPaneEndNo = L"田块调配终编号";
const wchar_t* const KPXDigFillAdjust::AdjustLen = L"田块调配运距";
const wchar_t* const KPXDigFillAdjust::AdjustV = L"田块调配量";
KPXDigFillAdjust& KPXDigFillAdjust::operator=(const KPXDigFillAdjust&) = default;

const wchar_t* const KPXDigFillAdjustDim::Explain = L"田块调配标注类型";
const wchar_t* const KPXDigFillAdjustDim::AdjustPaneStartNo = L"田块调配标注起编号";
const wchar_t* const KPXDigFillAdjustDim::AdjustPaneEndNo = L"田块调配标注终编号";
KPXDigFillAdjustDim& KPXDigFillAdjustDim::operator=(const KPXDigFillAdjustDim&) = default;

const wchar_t* const KPXLatticeDigFillAdjust::Explain = L"格田调配类型";
const wchar_t* const KPXLatticeDigFillAdjust::AdjustPaneStartNo = L"格田调配起编号";
const wchar_t* const KPXLatticeDigFillAdjust::AdjustPaneEndNo = L"格田调配终编号";
const wchar_t* const KPXLatticeDigFillAdjust::AdjustLen = L"格田调配运距";
const wchar_t* const KPXLatticeDigFillAdjust::AdjustV = L"格田调配量";
KPXLatticeDigFillAdjust& KPXLatticeDigFillAdjust::operator=(const KPXLatticeDigFillAdjust&) = default;

const wchar_t* const KPXLatticeDigFillAdjustDim::Explain = L"格田调配标注类型";
const wchar_t* const KPXLatticeDigFillAdjustDim::AdjustPaneStartNo = L"格田调配标注起编号";
const wchar_t* const KPXLatticeDigFillAdjustDim::AdjustPaneEndNo = L"格田调配标注终编号";
KPXLatticeDigFillAdjustDim& KPXLatticeDigFillAdjustDim::operator=(const KPXLatticeDigFillAdjustDim&) = default;

const wchar_t* const KPXTempLine::Explain = L"tirel临时线";
KPXTempLine& KPXTempLine::operator=(const KPXTempLine&) = default;
