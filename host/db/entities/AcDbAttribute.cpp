#include "db/entities/AcDbAttribute.h"
#include <cwctype>
#include "base/AcutString.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"

ACRX_DEFINE_HOST_CLASS(AcDbAttribute, AcDbText, L"ATTRIB", ACRX_HOST_CTOR(AcDbAttribute))

AcDbAttribute::AcDbAttribute() = default;

AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, AcDbObjectId style)
    : AcDbText(position, text, style) {
    setTag(tag);
}

ACHAR* AcDbAttribute::tag() const { return acutNewString(m_tag.c_str()); }

Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* tag) {
    if (tag == nullptr) return Acad::eNullPtr;
    assertWriteEnabled();
    m_tag.clear();
    for (const ACHAR* c = tag; *c; ++c)
        if (!std::iswspace(static_cast<wint_t>(*c))) m_tag.push_back(static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*c))));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setInvisible(bool invisible) {
    assertWriteEnabled();
    m_flags = invisible ? (m_flags | kInvisible) : (m_flags & ~kInvisible);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setFieldLength(Adesk::UInt16 length) {
    assertWriteEnabled();
    m_fieldLength = length;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setLockPositionInBlock(bool lock) {
    assertWriteEnabled();
    m_lockPosition = lock;
    m_hasLockGroup = true;
    return Acad::eOk;
}

Adesk::Boolean AcDbAttribute::subWorldDraw(AcGiWorldDraw* mode) {
    return isInvisible() ? Adesk::kTrue : AcDbText::subWorldDraw(mode);
}

Acad::ErrorStatus AcDbAttribute::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbText::dwgOutFields(f);
    f->writeString(m_tag);
    f->writeUInt16(m_fieldLength);
    f->writeUInt8(m_flags);
    f->writeUInt8(m_version);
    f->writeBool(m_lockPosition);
    f->writeBool(m_hasLockGroup);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbAttribute::dwgInFields(AcDbDwgFiler* f) {
    AcDbText::dwgInFields(f);
    f->readString(m_tag);
    f->readUInt16(&m_fieldLength);
    f->readUInt8(&m_flags);
    f->readUInt8(&m_version);
    f->readBool(&m_lockPosition);
    f->readBool(&m_hasLockGroup);
    return f->filerStatus();
}

bool AcDbAttribute::isOwnSubclassMarker(std::string_view marker) const {
    return marker == "AcDbAttribute" || AcDbText::isOwnSubclassMarker(marker);
}

bool AcDbAttribute::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {
    switch (item.code) {
        case 2: m_tag = filer->toString(item); return true;
        case 70: m_flags = static_cast<Adesk::UInt8>(filer->toInt(item)); return true;
        case 73: m_fieldLength = static_cast<Adesk::UInt16>(filer->toInt(item)); return true;
        case 74: {
            const auto v = filer->toInt(item);
            if (v < AcDb::kTextBase || v > AcDb::kTextTop) return false;
            setVerticalModeAsRead(static_cast<Adesk::UInt8>(v));
            return true;
        }
        case 280:
            // The version comes before the tag in newer files; the lock flag after it.
            if (m_tag.empty()) {
                m_version = static_cast<Adesk::UInt8>(filer->toInt(item));
            } else {
                m_lockPosition = filer->toInt(item) != 0;
                m_hasLockGroup = true;
            }
            return true;
        default: return AcDbText::dxfInGroup(filer, item);
    }
}

Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* filer) const {
    dxfOutTextSection(filer);
    filer->writeSubclass("AcDbAttribute");
    filer->writeInt(280, m_version);
    filer->writeString(2, m_tag);
    filer->writeInt(70, m_flags);
    if (m_fieldLength != 0) filer->writeInt(73, m_fieldLength);
    if (verticalMode() != AcDb::kTextBase) filer->writeInt(74, verticalMode());
    if (m_hasLockGroup) filer->writeInt(280, m_lockPosition ? 1 : 0);
    return filer->writeKept(this, "AcDbAttribute");
}
