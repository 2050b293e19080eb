/*
 * Adds a tag, flags, a field length and a position lock to the text entity, and files them after
 * the text's own data. Drawing is left to AcDbText unless the attribute is invisible. One group
 * code, 280, carries two different values, and the reader tells them apart by whether the tag has
 * been read yet, so the order of groups matters.
 */
#include "db/entities/AcDbAttribute.h"
#include <cwctype>
#include "base/AcutString.h"
#include "db/FieldTable.h"

ACRX_DEFINE_HOST_CLASS(AcDbAttribute, AcDbText, L"ATTRIB", ACRX_HOST_CTOR(AcDbAttribute))

AcDbAttribute::AcDbAttribute() = default;

AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, AcDbObjectId style)
    : AcDbText(position, text, style) {
    setTag(tag);
}

// Returns a new string on each call, which the caller has to free.
ACHAR* AcDbAttribute::tag() const { return acutNewString(m_tag.c_str()); }

Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* tag) {
    if (tag == nullptr) return Acad::eNullPtr;
    assertWriteEnabled();
    m_tag.clear();
    // White space is dropped and the rest put in upper case, so "part no" is stored as "PARTNO". A
    // tag of blanks alone becomes empty.
    for (const ACHAR* c = tag; *c; ++c)
        if (!std::iswspace(static_cast<wint_t>(*c))) m_tag.push_back(static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*c))));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setInvisible(bool invisible) {
    assertWriteEnabled();
    // Changes the one bit and keeps the other flags, which are filed together as group 70.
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
    // Set even when unlocking, so that the choice is written out from now on.
    m_hasLockGroup = true;
    return Acad::eOk;
}

Adesk::Boolean AcDbAttribute::subWorldDraw(AcGiWorldDraw* mode) {
    // Not drawing still counts as done, so the result is kTrue either way.
    return isInvisible() ? Adesk::kTrue : AcDbText::subWorldDraw(mode);
}

// The version 280 comes before the tag in newer files, the lock flag (280 again) after the
// vertical mode, written only when the file had it.
namespace zk::db {
template <>
struct FieldsOf<AcDbAttribute> {
    using A = AcDbAttribute;
    static constexpr Groups<A> version{[](const A& a, AcDbDxfFiler* f) { f->writeInt(280, a.m_version); },
                                       [](A& a, AcDbDxfFiler* f, const DxfItem& item) {
                                           if (item.code != 280) return false;
                                           // With 280 = 0, 2 = PARTNO, 280 = 1 the first value
                                           // becomes the version and the second the lock. This
                                           // reader takes both, which is why the one in vertical
                                           // handles only 74.
                                           if (a.m_tag.empty()) {
                                               a.m_version = static_cast<Adesk::UInt8>(f->toInt(item));
                                           } else {
                                               a.m_lockPosition = f->toInt(item) != 0;
                                               a.m_hasLockGroup = true;
                                           }
                                           return true;
                                       }};
    static constexpr Groups<A> vertical{
        [](const A& a, AcDbDxfFiler* f) {
            if (a.verticalMode() != AcDb::kTextBase) f->writeInt(74, a.verticalMode());
            if (a.m_hasLockGroup) f->writeInt(280, a.m_lockPosition ? 1 : 0);
        },
        [](A& a, AcDbDxfFiler* f, const DxfItem& item) {
            if (item.code != 74) return false;
            const auto v = f->toInt(item);
            // An unknown mode is reported as not taken and leaves the current one alone.
            if (v < AcDb::kTextBase || v > AcDb::kTextTop) return false;
            a.setVerticalModeAsRead(static_cast<Adesk::UInt8>(v));
            return true;
        }};
    // The version must stay ahead of the tag here. The stored entries have no group code, as
    // version and vertical already handle those members in DXF.
    static constexpr FieldTable table{subclass("AcDbAttribute"),
                                      version,
                                      field(2, &A::m_tag),
                                      field(70, &A::m_flags),
                                      field(73, &A::m_fieldLength).omitWhen([](const Adesk::UInt16& v) { return v == 0; }),
                                      vertical,
                                      stored(&A::m_version),
                                      stored(&A::m_lockPosition),
                                      stored(&A::m_hasLockGroup)};
};
}  // namespace zk::db

ZK_DEFINE_BINARY_FIELD_FILING(AcDbAttribute, AcDbText)
ZK_DEFINE_DXF_IN_FIELD_FILING(AcDbAttribute, AcDbText)

Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* filer) const {
    // The text section has to come first, and its failure ends the writing before any attribute
    // group goes out.
    const Acad::ErrorStatus es = dxfOutTextSection(filer);
    return es != Acad::eOk ? es : zk::db::FieldsOf<AcDbAttribute>::table.dxfOut(*this, filer);
}

