// The suite's extended-data vocabulary: the application names under which the programs of the
// land-consolidation suite mark their entities, and the field names of each record. Every
// program uses these texts; the module exports them (the texts are in SuiteVocabulary.cpp).
// A record is the application name (group 1001) followed by pairs of items, a field name and its
// value, each text; field names compare without regard to case.
#pragma once
#include "module/frame/ModuleExport.h"

class ZK_MODULE_EXPORT KPXLaoTian {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const No;
    static const wchar_t* const TextHandle;
    KPXLaoTian& operator=(const KPXLaoTian&);
};

class ZK_MODULE_EXPORT KPXBlock {
public:
    static const wchar_t* const BlockNo;
    static const wchar_t* const BlockType;
    static const wchar_t* const BlockName;
    static const wchar_t* const BlockMark;
    static const wchar_t* const BlockOutInType;
    static const wchar_t* const BlockHandle;
    KPXBlock& operator=(const KPXBlock&);
};

class ZK_MODULE_EXPORT KPXPlot {
public:
    static const wchar_t* const PlotNo;
    static const wchar_t* const PlotLoca;
    static const wchar_t* const PlotType;
    static const wchar_t* const PlotUser;
    static const wchar_t* const CountyName;
    static const wchar_t* const TownName;
    static const wchar_t* const VillateName;
    static const wchar_t* const TextHandle;
    KPXPlot& operator=(const KPXPlot&);
};

class ZK_MODULE_EXPORT KPXRegionL {
public:
    static const wchar_t* const RegionLSameLei;
    static const wchar_t* const RegionLType;
    static const wchar_t* const RegionLName;
    static const wchar_t* const RegionLMark;
    static const wchar_t* const RegionLItem;
    static const wchar_t* const RegionLArea;
    static const wchar_t* const RegionLPrice;
    static const wchar_t* const RegionLStartEle;
    static const wchar_t* const RegionLEndEle;
    static const wchar_t* const RegionLWidth;
    static const wchar_t* const RegionLLeiYing;
    static const wchar_t* const RegionLTextHandle;
    static const wchar_t* const RegionLEle;
    static const wchar_t* const ControlLattice;
    static const wchar_t* const RegionLBP;
    static const wchar_t* const RegionLB;
    static const wchar_t* const RegionLH;
    static const wchar_t* const RegionLVSOEDIST;
    static const wchar_t* const RegionLVSOEELE;
    KPXRegionL& operator=(const KPXRegionL&);
};

class ZK_MODULE_EXPORT KPXRegionLText {
public:
    static const wchar_t* const RegionLHandle;
    static const wchar_t* const PaneHandle;
    static const wchar_t* const LatticeHandle;
    static const wchar_t* const LaoTianHandle;
    static const wchar_t* const ShuiGongHandle;
    static const wchar_t* const PlotHandle;
    KPXRegionLText& operator=(const KPXRegionLText&);
};

class ZK_MODULE_EXPORT KPXLattice {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const No;
    static const wchar_t* const Area;
    static const wchar_t* const OrgionEle;
    static const wchar_t* const DesignEle;
    static const wchar_t* const EqualEle;
    static const wchar_t* const FillV;
    static const wchar_t* const DigV;
    static const wchar_t* const PeelArea;
    static const wchar_t* const PeelH;
    static const wchar_t* const PeelV;
    static const wchar_t* const Angle;
    static const wchar_t* const Space;
    static const wchar_t* const MatureTuV;
    static const wchar_t* const TextHandle;
    static const wchar_t* const LaoTainCalHandle;
    static const wchar_t* const LaoTainCalField;
    static const wchar_t* const LaoTainCalValue;
    KPXLattice& operator=(const KPXLattice&);
};

class ZK_MODULE_EXPORT KPXPane {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const No;
    static const wchar_t* const SubNo;
    static const wchar_t* const Area;
    static const wchar_t* const OrgionEle;
    static const wchar_t* const DesignEle;
    static const wchar_t* const AreaSH;
    static const wchar_t* const EqualEle;
    static const wchar_t* const ScatterSign;
    static const wchar_t* const FillV;
    static const wchar_t* const DigV;
    static const wchar_t* const PeelArea;
    static const wchar_t* const PeelH;
    static const wchar_t* const PeelV;
    static const wchar_t* const NoDimHandle;
    static const wchar_t* const EleDimHandle;
    static const wchar_t* const MainPaneHandle;
    static const wchar_t* const Angle;
    static const wchar_t* const Space;
    KPXPane& operator=(const KPXPane&);
};

class ZK_MODULE_EXPORT KPXGrid {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const No;
    static const wchar_t* const FillV;
    static const wchar_t* const DigV;
    static const wchar_t* const FileArea;
    static const wchar_t* const DigArea;
    static const wchar_t* const FillVFormula;
    static const wchar_t* const FillVProcess;
    static const wchar_t* const DigVFormula;
    static const wchar_t* const DigVProcess;
    static const wchar_t* const DesignEle;
    static const wchar_t* const Row;
    static const wchar_t* const Col;
    KPXGrid& operator=(const KPXGrid&);
};

class ZK_MODULE_EXPORT KPXSubLattice {
public:
    static const wchar_t* const LatticeHanele;
    KPXSubLattice& operator=(const KPXSubLattice&);
};

class ZK_MODULE_EXPORT KPXSoft_XdName {
public:
    static const wchar_t* const Block;
    static const wchar_t* const RegionL;
    static const wchar_t* const Pane;
    static const wchar_t* const Lattice;
    static const wchar_t* const LaoTian;
    static const wchar_t* const SubLattice;
    static const wchar_t* const Grid;
    static const wchar_t* const Contour;
    static const wchar_t* const DigFillAdjust;
    static const wchar_t* const DigFillAdjustDim;
    static const wchar_t* const LatticeDigFillAdjust;
    static const wchar_t* const LatticeDigFillAdjustDim;
    static const wchar_t* const Field;
    static const wchar_t* const SlopeLine;
    static const wchar_t* const ShuiGong;
    static const wchar_t* const RegionLText;
    static const wchar_t* const TurnPoint;
    static const wchar_t* const County;
    static const wchar_t* const Town;
    static const wchar_t* const Villate;
    static const wchar_t* const Plot;
    static const wchar_t* const SectionField;
    static const wchar_t* const DisposeSectionLine;
    static const wchar_t* const DisposeSectionDataLine;
    static const wchar_t* const SectionLineBorderslope;
    static const wchar_t* const SectionAxisLine;
    static const wchar_t* const DesignPileLine;
    KPXSoft_XdName& operator=(const KPXSoft_XdName&);
};

class ZK_MODULE_EXPORT KPXDesignPileLine {
public:
    static const wchar_t* const Ele;
    static const wchar_t* const LeftGrade;
    static const wchar_t* const RightGrade;
    static const wchar_t* const LeftWidth;
    static const wchar_t* const RightWidth;
    static const wchar_t* const TextHandle;
    KPXDesignPileLine& operator=(const KPXDesignPileLine&);
};

class ZK_MODULE_EXPORT KPXSectionLineBorderslope {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const OriginEle;
    static const wchar_t* const DesignEle;
    static const wchar_t* const FillV;
    static const wchar_t* const DigV;
    static const wchar_t* const FieldNo;
    static const wchar_t* const No;
    static const wchar_t* const SubNo;
    static const wchar_t* const FillArea;
    static const wchar_t* const DigArea;
    static const wchar_t* const Width;
    KPXSectionLineBorderslope& operator=(const KPXSectionLineBorderslope&);
};

class ZK_MODULE_EXPORT KPXDisposeSectionLine {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const OriginEle;
    static const wchar_t* const DesignEle;
    static const wchar_t* const FillV;
    static const wchar_t* const DigV;
    static const wchar_t* const FieldNo;
    static const wchar_t* const No;
    static const wchar_t* const FillArea;
    static const wchar_t* const DigArea;
    static const wchar_t* const Width;
    static const wchar_t* const SectionSt;
    static const wchar_t* const SubNo;
    static const wchar_t* const QJV;
    static const wchar_t* const RLHandle;
    static const wchar_t* const MidDesignEle;
    KPXDisposeSectionLine& operator=(const KPXDisposeSectionLine&);
};

class ZK_MODULE_EXPORT KPXSectionDataLine {
public:
    static const wchar_t* const OriginEle;
    static const wchar_t* const No;
    KPXSectionDataLine& operator=(const KPXSectionDataLine&);
};

class ZK_MODULE_EXPORT KPXSectionField {
public:
    static const wchar_t* const No;
    static const wchar_t* const SectionLineSpace;
    static const wchar_t* const SectionLineMaxNo;
    static const wchar_t* const FillV;
    static const wchar_t* const DigV;
    KPXSectionField& operator=(const KPXSectionField&);
};

class ZK_MODULE_EXPORT KPXCounty {
public:
    static const wchar_t* const Name;
    KPXCounty& operator=(const KPXCounty&);
};

class ZK_MODULE_EXPORT KPXTown {
public:
    static const wchar_t* const Name;
    KPXTown& operator=(const KPXTown&);
};

class ZK_MODULE_EXPORT KPXVillate {
public:
    static const wchar_t* const Name;
    KPXVillate& operator=(const KPXVillate&);
};

class ZK_MODULE_EXPORT KPXTurnPoint {
public:
    static const wchar_t* const TurnPtNo;
    static const wchar_t* const PLHandle;
    KPXTurnPoint& operator=(const KPXTurnPoint&);
};

class ZK_MODULE_EXPORT KPXShuiGong {
public:
    static const wchar_t* const ShuiGongType;
    static const wchar_t* const ShuiGongNo;
    static const wchar_t* const ShuiGongAttr;
    static const wchar_t* const OneHandle;
    static const wchar_t* const TwoHandle;
    KPXShuiGong& operator=(const KPXShuiGong&);
};

class ZK_MODULE_EXPORT KPXSlopeLine {
public:
    static const wchar_t* const Grade;
    static const wchar_t* const StartEle;
    KPXSlopeLine& operator=(const KPXSlopeLine&);
};

class ZK_MODULE_EXPORT KPXField {
public:
    static const wchar_t* const No;
    KPXField& operator=(const KPXField&);
};

class ZK_MODULE_EXPORT KPXContour {
public:
    static const wchar_t* const Type;
    static const wchar_t* const Ele;
    KPXContour& operator=(const KPXContour&);
};

class ZK_MODULE_EXPORT KPX_TextEleSign {
public:
    static const wchar_t* const Sign;
    static const wchar_t* const Handle;
    KPX_TextEleSign& operator=(const KPX_TextEleSign&);
};

class ZK_MODULE_EXPORT KPXDigFillAdjust {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const AdjustPaneStartNo;
    static const wchar_t* const AdjustPaneEndNo;
    static const wchar_t* const AdjustLen;
    static const wchar_t* const AdjustV;
    KPXDigFillAdjust& operator=(const KPXDigFillAdjust&);
};

class ZK_MODULE_EXPORT KPXDigFillAdjustDim {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const AdjustPaneStartNo;
    static const wchar_t* const AdjustPaneEndNo;
    KPXDigFillAdjustDim& operator=(const KPXDigFillAdjustDim&);
};

class ZK_MODULE_EXPORT KPXLatticeDigFillAdjust {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const AdjustPaneStartNo;
    static const wchar_t* const AdjustPaneEndNo;
    static const wchar_t* const AdjustLen;
    static const wchar_t* const AdjustV;
    KPXLatticeDigFillAdjust& operator=(const KPXLatticeDigFillAdjust&);
};

class ZK_MODULE_EXPORT KPXLatticeDigFillAdjustDim {
public:
    static const wchar_t* const Explain;
    static const wchar_t* const AdjustPaneStartNo;
    static const wchar_t* const AdjustPaneEndNo;
    KPXLatticeDigFillAdjustDim& operator=(const KPXLatticeDigFillAdjustDim&);
};

class ZK_MODULE_EXPORT KPXTempLine {
public:
    static const wchar_t* const Explain;
    KPXTempLine& operator=(const KPXTempLine&);
};
