// The symbol table classes and their records (the block table is in AcDbBlockTable.h).
#pragma once
#include "db/AcCmColor.h"
#include "db/AcDbSymbolTable.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

// Pairs each kind of named drawing setting with a table that finds it by name and a record that
// holds its values. The macro forward-declares the record class ahead of its table, so the tables
// can stand first and the records be defined below them. A typed getAt goes through the base
// table's lookup from name to object id, then opens that id in the requested mode as the paired
// record type. Name and unmodelled group 70 flags stay in the record base. Every record but the
// abstract view one declares field filing, so binary copies and DXF work from one field list.
ZK_DECLARE_SYMBOL_TABLE(AcDbLayerTable, AcDbLayerTableRecord);
ZK_DECLARE_SYMBOL_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord);
ZK_DECLARE_SYMBOL_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord);
ZK_DECLARE_SYMBOL_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord);
ZK_DECLARE_SYMBOL_TABLE(AcDbViewTable, AcDbViewTableRecord);
ZK_DECLARE_SYMBOL_TABLE(AcDbUCSTable, AcDbUCSTableRecord);
ZK_DECLARE_SYMBOL_TABLE(AcDbViewportTable, AcDbViewportTableRecord);
ZK_DECLARE_SYMBOL_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord);

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
    AcCmColor color() const { return m_color; }
    void setColor(const AcCmColor& c);
    bool isLocked() const { return m_locked; }
    void setIsLocked(bool v);
    bool isFrozen() const { return m_frozen; }
    // Returns a status, unlike setIsLocked and setIsOff, so a caller has to check whether the
    // change was taken.
    Acad::ErrorStatus setIsFrozen(bool v);
    bool isOff() const { return m_off; }
    void setIsOff(bool v);
    bool isPlottable() const { return m_plottable; }
    Acad::ErrorStatus setIsPlottable(bool v);
    AcDbObjectId linetypeObjectId() const { return m_linetype; }
    void setLinetypeObjectId(AcDbObjectId id);
    AcDb::LineWeight lineWeight() const { return static_cast<AcDb::LineWeight>(m_lineWeight); }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight lw);

    // The friend declaration in this macro lets FieldsOf name the private members below. A member
    // added to the class is neither copied, undone nor written to DXF until the class's field
    // table lists it.
    ZK_DECLARE_FIELD_FILING(AcDbLayerTableRecord);

protected:
    // These two are a pair: setOwnFlags takes in the group 70 bits this record models and ownFlags
    // gives them back, while the base keeps the other bits in extraFlags. Both have to cover the
    // same bits, or one would be lost between reading and writing.
    Adesk::Int16 ownFlags() const override;
    void setOwnFlags(Adesk::Int16 flags) override;

private:
    AcCmColor m_color = AcCmColor::fromIndex(7);
    AcDbObjectId m_linetype;
    // Held as a 16-bit integer, which fits the FieldKind for integral types; std::integral rejects
    // an enum. lineWeight() casts it back.
    Adesk::Int16 m_lineWeight = AcDb::kLnWtByLwDefault;
    bool m_locked = false, m_frozen = false, m_off = false, m_plottable = true;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);
    // Hands out the record's own buffer, not a copy: do not free it, and do not use it after the
    // file name changes or the record goes away. An unset name gives an empty string, never null.
    // The pointer type of the argument picks between this overload and the next.
    Acad::ErrorStatus fileName(const ACHAR*& fontName) const { fontName = m_fileName.c_str(); return Acad::eOk; }
    Acad::ErrorStatus fileName(ACHAR*& fontName) const;
    Acad::ErrorStatus setFileName(const ACHAR* fontName);
    Acad::ErrorStatus bigFontFileName(const ACHAR*& fontName) const { fontName = m_bigFont.c_str(); return Acad::eOk; }
    Acad::ErrorStatus bigFontFileName(ACHAR*& fontName) const;
    Acad::ErrorStatus setBigFontFileName(const ACHAR* fontName);
    // TrueType face: typeface name, bold, italic, character set, pitch and family.
    Acad::ErrorStatus font(ACHAR*& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    Acad::ErrorStatus setFont(const ACHAR* typeface, bool bold, bool italic, int charset, int pitchAndFamily);
    const std::wstring& fileNameText() const { return m_fileName; }
    const std::wstring& bigFontText() const { return m_bigFont; }
    // The TrueType face is kept as extended data of application "ACAD", as DXF files hold it.
    const std::wstring& typefaceText() const;
    double textSize() const { return m_textSize; }
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const { return m_xScale; }
    Acad::ErrorStatus setXScale(double scale);
    double obliquingAngle() const { return m_oblique; }
    Acad::ErrorStatus setObliquingAngle(double angle);
    double priorSize() const { return m_priorSize; }
    Acad::ErrorStatus setPriorSize(double size);
    // Text generation flags (2 backward, 4 upside down).
    Adesk::UInt8 flagBits() const { return m_genFlags; }
    void setFlagBits(Adesk::UInt8 flags);
    bool isShapeFile() const { return m_shapeFile; }
    void setIsShapeFile(bool v);
    bool isVertical() const { return m_vertical; }
    void setIsVertical(bool v);

    ZK_DECLARE_FIELD_FILING(AcDbTextStyleTableRecord);

protected:
    Adesk::Int16 ownFlags() const override;
    void setOwnFlags(Adesk::Int16 flags) override;

private:
    // Being const, this can write only the mutable members m_typeface and m_fontFlags, which
    // mirror the extended data.
    void syncFontFromXData() const;
    std::wstring m_fileName, m_bigFont;
    mutable std::wstring m_typeface;  // read from the "ACAD" extended data
    double m_textSize = 0.0, m_xScale = 1.0, m_oblique = 0.0, m_priorSize = 2.5;
    mutable Adesk::Int32 m_fontFlags = 0;  // bold, italic, character set and pitch packed as in DXF group 1071
    Adesk::UInt8 m_genFlags = 0;
    bool m_shapeFile = false, m_vertical = false;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
    const std::wstring& comments() const { return m_comments; }
    Acad::ErrorStatus setComments(const ACHAR* text);
    // The stored length is returned as it is; the getter does not add up the dashes.
    double patternLength() const { return m_patternLength; }
    void setPatternLength(double length);
    int numDashes() const { return static_cast<int>(m_dashes.size()); }
    // Bounds are checked by at(): with three dashes, indexes 0 to 2 work and 3 throws
    // std::out_of_range. So does -1, which turns into a huge unsigned index.
    double dashLengthAt(int index) const { return m_dashes.at(index); }
    void setNumDashes(int count);
    void setDashLengthAt(int index, double length);

    ZK_DECLARE_FIELD_FILING(AcDbLinetypeTableRecord);

private:
    std::wstring m_comments;
    double m_patternLength = 0.0;
    std::vector<double> m_dashes;
    // Complex dash elements (shapes, texts) are kept as read, per dash.
    std::vector<std::vector<zk::db::KeptGroup>> m_dashExtras;
};

// Adds no data members; the name held by the base is what tells one record from another.
class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);
    ZK_DECLARE_FIELD_FILING(AcDbRegAppTableRecord);
};

// Views and viewports: centre, size and direction of a view.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);
    AcGePoint2d centerPoint() const { return m_center; }
    void setCenterPoint(const AcGePoint2d& p);
    double height() const { return m_height; }
    void setHeight(double h);
    double width() const { return m_width; }
    void setWidth(double w);
    AcGePoint3d target() const { return m_target; }
    void setTarget(const AcGePoint3d& p);
    AcGeVector3d viewDirection() const { return m_direction; }
    void setViewDirection(const AcGeVector3d& v);
    double viewTwist() const { return m_twist; }
    void setViewTwist(double angle);

protected:
    // Filed by the view and the viewport, whose groups differ.
    AcGePoint2d m_center;
    // This class has no filing overrides of its own, so a field added here must be listed in the
    // tables of both the view and the viewport. Those tables have to name it through their own
    // class, as in &AcDbViewTableRecord::m_height, because C++ refuses a friend of the derived
    // class a protected member named through the base.
    double m_height = 1.0, m_width = 1.0, m_twist = 0.0;
    AcGePoint3d m_target;
    AcGeVector3d m_direction = AcGeVector3d::kZAxis;
};

class AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);
    ZK_DECLARE_FIELD_FILING(AcDbViewTableRecord);
};

// The name index holds one id per name, so where several viewport records share a name, getAt
// reaches just one of them; walk the iterator or recordIds() for the rest.
class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);
    AcGePoint2d lowerLeftCorner() const { return m_lowerLeft; }
    AcGePoint2d upperRightCorner() const { return m_upperRight; }
    void setLowerLeftCorner(const AcGePoint2d& p);
    void setUpperRightCorner(const AcGePoint2d& p);
    ZK_DECLARE_FIELD_FILING(AcDbViewportTableRecord);

private:
    // A new record spans the unit square, 1 wide and 1 high, rather than an empty rectangle.
    AcGePoint2d m_lowerLeft{0, 0}, m_upperRight{1, 1};
};

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord);
    AcGePoint3d origin() const { return m_origin; }
    void setOrigin(const AcGePoint3d& p);
    AcGeVector3d xAxis() const { return m_xAxis; }
    void setXAxis(const AcGeVector3d& v);
    AcGeVector3d yAxis() const { return m_yAxis; }
    void setYAxis(const AcGeVector3d& v);
    ZK_DECLARE_FIELD_FILING(AcDbUCSTableRecord);

private:
    AcGePoint3d m_origin;
    // No Z axis is stored; it follows as X cross Y, which for the defaults (1,0,0) and (0,1,0) is
    // (0,0,1). Swapping the two axes would turn it to (0,0,-1).
    AcGeVector3d m_xAxis = AcGeVector3d::kXAxis, m_yAxis = AcGeVector3d::kYAxis;
};

// Has no members for dimension settings. Groups its field table does not take are kept by the
// object base and written back under their marker, so they survive a DXF round trip without
// accessors here.
class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);
    ZK_DECLARE_FIELD_FILING(AcDbDimStyleTableRecord);
};
