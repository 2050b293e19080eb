// A class's fields, listed once: each names its DXF group code, the member it holds and how it
// is filed. The one list feeds the binary filer (copies, undo, deep clone) and the DXF filer
// both ways, and says which subclass markers the class writes; the groups a class does not
// list are kept by the object base and written back under their marker.
//
//   namespace zk::db {
//   template <> struct FieldsOf<AcDbLine> {
//       static constexpr FieldTable table{subclass("AcDbLine"), field(10, &AcDbLine::m_start), ...};
//   };
//   }
//   ZK_DEFINE_FIELD_FILING(AcDbLine, AcDbCurve)
//
// A table holds parts: fields, subclass markers, hand-filed groups, or a type of a class's own
// with the same five members (dwgOut, dwgIn, dxfOut, dxfIn, isMarker).
#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/FieldFiling.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

namespace zk::db {

// How a kind of value is filed: binary out and in, DXF out under a code and in from a group.
// A field may name a kind of its own (one that converts units, say) instead of its type's.
template <class V>
struct FieldKind;

template <>
struct FieldKind<double> {
    static void dwgOut(AcDbDwgFiler* f, double v) { f->writeDouble(v); }
    static void dwgIn(AcDbDwgFiler* f, double& v) { f->readDouble(&v); }
    static void dxfOut(AcDbDxfFiler* f, int code, double v) { f->writeDouble(code, v); }
    static double dxfIn(AcDbDxfFiler* f, const DxfItem& item) { return f->toDouble(item); }
};

template <std::integral I>
struct FieldKind<I> {
    static void dwgOut(AcDbDwgFiler* f, I v) { f->writeBytes(&v, sizeof v); }
    static void dwgIn(AcDbDwgFiler* f, I& v) { f->readBytes(&v, sizeof v); }
    static void dxfOut(AcDbDxfFiler* f, int code, I v) { f->writeInt(code, static_cast<Adesk::Int64>(v)); }
    static I dxfIn(AcDbDxfFiler* f, const DxfItem& item) { return static_cast<I>(f->toInt(item)); }
};

template <>
struct FieldKind<bool> {
    static void dwgOut(AcDbDwgFiler* f, bool v) { f->writeBool(v); }
    static void dwgIn(AcDbDwgFiler* f, bool& v) { f->readBool(&v); }
    static void dxfOut(AcDbDxfFiler* f, int code, bool v) { f->writeInt(code, v ? 1 : 0); }
    static bool dxfIn(AcDbDxfFiler* f, const DxfItem& item) { return f->toInt(item) != 0; }
};

template <>
struct FieldKind<AcGePoint3d> {
    static void dwgOut(AcDbDwgFiler* f, const AcGePoint3d& v) { f->writePoint3d(v); }
    static void dwgIn(AcDbDwgFiler* f, AcGePoint3d& v) { f->readPoint3d(&v); }
    static void dxfOut(AcDbDxfFiler* f, int code, const AcGePoint3d& v) { f->writePoint3d(code, v); }
    static AcGePoint3d dxfIn(AcDbDxfFiler* f, const DxfItem& item) { return f->toPoint(item); }
};

template <>
struct FieldKind<AcGePoint2d> {
    static void dwgOut(AcDbDwgFiler* f, const AcGePoint2d& v) { f->writePoint2d(v); }
    static void dwgIn(AcDbDwgFiler* f, AcGePoint2d& v) { f->readPoint2d(&v); }
    static void dxfOut(AcDbDxfFiler* f, int code, const AcGePoint2d& v) { f->writePoint2d(code, v); }
    static AcGePoint2d dxfIn(AcDbDxfFiler* f, const DxfItem& item) {
        const AcGePoint3d p = f->toPoint(item);
        return {p.x, p.y};
    }
};

template <>
struct FieldKind<AcGeVector3d> {
    static void dwgOut(AcDbDwgFiler* f, const AcGeVector3d& v) { f->writeVector3d(v); }
    static void dwgIn(AcDbDwgFiler* f, AcGeVector3d& v) { f->readVector3d(&v); }
    static void dxfOut(AcDbDxfFiler* f, int code, const AcGeVector3d& v) { f->writeVector3d(code, v); }
    static AcGeVector3d dxfIn(AcDbDxfFiler* f, const DxfItem& item) { return f->toPoint(item).asVector(); }
};

template <>
struct FieldKind<std::wstring> {
    static void dwgOut(AcDbDwgFiler* f, const std::wstring& v) { f->writeString(v); }
    static void dwgIn(AcDbDwgFiler* f, std::wstring& v) { f->readString(v); }
    static void dxfOut(AcDbDxfFiler* f, int code, const std::wstring& v) { f->writeString(code, v); }
    static std::wstring dxfIn(AcDbDxfFiler* f, const DxfItem& item) { return f->toString(item); }
};

// One field: group code, member, kind, and two optional rules of the DXF side.
template <class Owner, class V, class Kind = FieldKind<V>>
struct Field {
    int code;  // kStoredOnly: filed by the binary filer only
    V Owner::*member;
    // Left out of the DXF output when this holds (a default that files leave out).
    bool (*omitted)(const V&) = nullptr;
    // Mends a value as read from DXF; false leaves the member as it was.
    bool (*mend)(V&) = nullptr;

    constexpr Field omitWhen(bool (*rule)(const V&)) const {
        Field f = *this;
        f.omitted = rule;
        return f;
    }
    constexpr Field mendWith(bool (*rule)(V&)) const {
        Field f = *this;
        f.mend = rule;
        return f;
    }

    void dwgOut(const Owner& o, AcDbDwgFiler* f) const { Kind::dwgOut(f, o.*member); }
    void dwgIn(Owner& o, AcDbDwgFiler* f) const { Kind::dwgIn(f, o.*member); }
    void dxfOut(const Owner& o, AcDbDxfFiler* f, const char*&) const {
        if (code != kStoredOnly && (omitted == nullptr || !omitted(o.*member))) Kind::dxfOut(f, code, o.*member);
    }
    bool dxfIn(Owner& o, AcDbDxfFiler* f, const DxfItem& item, bool& open) const {
        if (!open || item.code != code) return false;
        V v = Kind::dxfIn(f, item);
        if (mend == nullptr || mend(v)) o.*member = std::move(v);
        return true;
    }
    bool isMarker(std::string_view) const { return false; }

    static constexpr int kStoredOnly = -1;
};

template <class Owner, class V>
constexpr Field<Owner, V> field(int code, V Owner::*member) {
    return {code, member};
}
// A field filed by a kind of its own.
template <class Kind, class Owner, class V>
constexpr Field<Owner, V, Kind> field(int code, V Owner::*member) {
    return {code, member};
}
// A member that copies and undo keep, while DXF carries it in a group of another field.
template <class Owner, class V>
constexpr Field<Owner, V> stored(V Owner::*member) {
    return {Field<Owner, V>::kStoredOnly, member};
}

// Groups a class files by hand in their place among its fields: a value spread over several
// groups, or one read by a rule of its own. Each hook may be left out.
template <class Owner>
struct Groups {
    void (*out)(const Owner&, AcDbDxfFiler*) = nullptr;
    bool (*in)(Owner&, AcDbDxfFiler*, const DxfItem&) = nullptr;
    void (*binaryOut)(const Owner&, AcDbDwgFiler*) = nullptr;
    void (*binaryIn)(Owner&, AcDbDwgFiler*) = nullptr;

    void dwgOut(const Owner& o, AcDbDwgFiler* f) const {
        if (binaryOut != nullptr) binaryOut(o, f);
    }
    void dwgIn(Owner& o, AcDbDwgFiler* f) const {
        if (binaryIn != nullptr) binaryIn(o, f);
    }
    void dxfOut(const Owner& o, AcDbDxfFiler* f, const char*&) const {
        if (out != nullptr) out(o, f);
    }
    bool dxfIn(Owner& o, AcDbDxfFiler* f, const DxfItem& item, bool& open) const {
        return open && in != nullptr && in(o, f, item);
    }
    bool isMarker(std::string_view) const { return false; }
};

// A subclass marker (group 100): the fields after it are written under it, and the groups
// kept for it follow them. Files without markers (R12) give the fields of host classes all
// the same; a class that never stood in such files reads its fields only under its marker.
struct Subclass {
    const char* name;
    bool fieldsOnlyUnderIt = false;

    template <class Owner>
    void dwgOut(const Owner&, AcDbDwgFiler*) const {}
    template <class Owner>
    void dwgIn(Owner&, AcDbDwgFiler*) const {}
    template <class Owner>
    void dxfOut(const Owner& o, AcDbDxfFiler* f, const char*& open) const {
        if (open != nullptr) f->writeKept(&o, open);
        f->writeSubclass(name);
        open = name;
    }
    template <class Owner>
    bool dxfIn(Owner&, AcDbDxfFiler* f, const DxfItem&, bool& open) const {
        open = !fieldsOnlyUnderIt || f->currentSubclass() == name;
        return false;
    }
    bool isMarker(std::string_view marker) const { return marker == name; }
};
constexpr Subclass subclass(const char* name) { return {name}; }
constexpr Subclass markedSubclass(const char* name) { return {name, true}; }

// Rules fields share.
inline bool isZero(const double& v) { return v == 0.0; }
inline bool isPlusZ(const AcGeVector3d& v) { return v.x == 0.0 && v.y == 0.0 && v.z == 1.0; }

// The fields and markers of one class, in the order of its DXF groups (the binary filer
// takes the same order).
template <class... Parts>
class FieldTable {
public:
    constexpr explicit FieldTable(Parts... parts) : parts_(parts...) {}

    template <class Owner>
    Acad::ErrorStatus dwgOut(const Owner& o, AcDbDwgFiler* f) const {
        std::apply([&](const auto&... p) { (p.dwgOut(o, f), ...); }, parts_);
        return f->filerStatus();
    }

    template <class Owner>
    Acad::ErrorStatus dwgIn(Owner& o, AcDbDwgFiler* f) const {
        std::apply([&](const auto&... p) { (p.dwgIn(o, f), ...); }, parts_);
        return f->filerStatus();
    }

    template <class Owner>
    Acad::ErrorStatus dxfOut(const Owner& o, AcDbDxfFiler* f) const {
        const char* open = nullptr;
        std::apply([&](const auto&... p) { (p.dxfOut(o, f, open), ...); }, parts_);
        const Acad::ErrorStatus kept = open != nullptr ? f->writeKept(&o, open) : Acad::eOk;
        return kept != Acad::eOk ? kept : f->filerStatus();
    }

    // True when the group is one of the fields (and read into it).
    template <class Owner>
    bool dxfIn(Owner& o, AcDbDxfFiler* f, const DxfItem& item) const {
        bool open = true;
        return std::apply([&](const auto&... p) { return (p.dxfIn(o, f, item, open) || ...); }, parts_);
    }

    bool hasSubclass(std::string_view marker) const {
        return std::apply([&](const auto&... p) { return (p.isMarker(marker) || ...); }, parts_);
    }

private:
    std::tuple<Parts...> parts_;
};

}  // namespace zk::db

// Defines the members ZK_DECLARE_FIELD_FILING declares: PARENT's fields, then the table's.
// A class that files a part by hand defines the other parts with the macros below.
#define ZK_DEFINE_FIELD_FILING(CLASS, PARENT)        \
    ZK_DEFINE_BINARY_FIELD_FILING(CLASS, PARENT)     \
    ZK_DEFINE_DXF_OUT_FIELD_FILING(CLASS, PARENT)    \
    ZK_DEFINE_DXF_IN_FIELD_FILING(CLASS, PARENT)

#define ZK_DEFINE_BINARY_FIELD_FILING(CLASS, PARENT)                                             \
    Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                           \
        const Acad::ErrorStatus es = PARENT::dwgOutFields(filer);                                \
        return es != Acad::eOk ? es : zk::db::FieldsOf<CLASS>::table.dwgOut(*this, filer);       \
    }                                                                                            \
    Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                                  \
        const Acad::ErrorStatus es = PARENT::dwgInFields(filer);                                 \
        return es != Acad::eOk ? es : zk::db::FieldsOf<CLASS>::table.dwgIn(*this, filer);        \
    }

#define ZK_DEFINE_DXF_OUT_FIELD_FILING(CLASS, PARENT)                                            \
    Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {                           \
        const Acad::ErrorStatus es = PARENT::dxfOutFields(filer);                                \
        return es != Acad::eOk ? es : zk::db::FieldsOf<CLASS>::table.dxfOut(*this, filer);       \
    }

#define ZK_DEFINE_DXF_IN_FIELD_FILING(CLASS, PARENT)                                             \
    bool CLASS::dxfInGroup(AcDbDxfFiler* filer, const zk::db::DxfItem& item) {                   \
        return zk::db::FieldsOf<CLASS>::table.dxfIn(*this, filer, item) ||                       \
               PARENT::dxfInGroup(filer, item);                                                  \
    }                                                                                            \
    bool CLASS::isOwnSubclassMarker(std::string_view marker) const {                             \
        return zk::db::FieldsOf<CLASS>::table.hasSubclass(marker) || PARENT::isOwnSubclassMarker(marker); \
    }
