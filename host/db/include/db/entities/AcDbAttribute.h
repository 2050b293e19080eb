// ATTRIB: the value of a block attribute, a text with a tag that a block reference owns.
#pragma once
#include <string>
#include "db/entities/AcDbText.h"

class AcDbAttribute : public AcDbText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttribute);
    AcDbAttribute();
    AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                  AcDbObjectId style = AcDbObjectId::kNull);

    // A copy on the host heap (free it with acutDelString).
    ACHAR* tag() const;
    const ACHAR* tagConst() const { return m_tag.c_str(); }
    // Tags are kept in capitals, without blanks, as the platform keeps them.
    Acad::ErrorStatus setTag(const ACHAR* tag);
    bool isInvisible() const { return (m_flags & kInvisible) != 0; }
    Acad::ErrorStatus setInvisible(bool invisible);
    bool isConstant() const { return (m_flags & kConstant) != 0; }
    bool isVerifiable() const { return (m_flags & kVerifiable) != 0; }
    bool isPreset() const { return (m_flags & kPreset) != 0; }
    Adesk::UInt16 fieldLength() const { return m_fieldLength; }
    Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
    bool lockPositionInBlock() const { return m_lockPosition; }
    Acad::ErrorStatus setLockPositionInBlock(bool lock);

    ZK_DECLARE_FIELD_FILING(AcDbAttribute);

protected:
    // Invisible attributes draw nothing.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    enum Flags { kInvisible = 1, kConstant = 2, kVerifiable = 4, kPreset = 8 };
    std::wstring m_tag;
    Adesk::UInt16 m_fieldLength = 0;
    Adesk::UInt8 m_flags = 0, m_version = 0;
    bool m_lockPosition = false, m_hasLockGroup = false;
};
