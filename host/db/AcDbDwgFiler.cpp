/*
 * Builds compound values such as points, strings, colors and result-buffer chains out of the
 * filer's basic reads and writes. The format carries no field names or end marks, so each reader
 * has to take the same items in the same order and width as its writer. Data of variable length is
 * preceded by its count, and the loops that read lists stop when the filer reports an error.
 * Strings and buffers made while reading belong to the caller.
 */
#include "db/AcDbDwgFiler.h"
#include <cstdlib>
#include <cwchar>
#include "db/AcDbObject.h"
#include "db/AdsCodes.h"

Acad::ErrorStatus AcDbDwgFiler::readBool(bool* v) {
    Adesk::UInt8 b = 0;
    // A non-zero byte reads as true. b starts at 0, so a read that fails without storing anything
    // gives false.
    Acad::ErrorStatus es = readUInt8(&b);
    *v = b != 0;
    return es;
}
Acad::ErrorStatus AcDbDwgFiler::writeBool(bool v) { return writeUInt8(v ? 1 : 0); }

// Coordinates are filed as separate doubles, x first, in the order writePoint2d uses.
Acad::ErrorStatus AcDbDwgFiler::readPoint2d(AcGePoint2d* p) {
    readDouble(&p->x);
    return readDouble(&p->y);
}
Acad::ErrorStatus AcDbDwgFiler::readPoint3d(AcGePoint3d* p) {
    readDouble(&p->x);
    readDouble(&p->y);
    return readDouble(&p->z);
}
Acad::ErrorStatus AcDbDwgFiler::readVector2d(AcGeVector2d* v) {
    readDouble(&v->x);
    return readDouble(&v->y);
}
Acad::ErrorStatus AcDbDwgFiler::readVector3d(AcGeVector3d* v) {
    readDouble(&v->x);
    readDouble(&v->y);
    return readDouble(&v->z);
}
Acad::ErrorStatus AcDbDwgFiler::writePoint2d(const AcGePoint2d& p) {
    writeDouble(p.x);
    return writeDouble(p.y);
}
Acad::ErrorStatus AcDbDwgFiler::writePoint3d(const AcGePoint3d& p) {
    writeDouble(p.x);
    writeDouble(p.y);
    return writeDouble(p.z);
}
Acad::ErrorStatus AcDbDwgFiler::writeVector2d(const AcGeVector2d& v) {
    writeDouble(v.x);
    return writeDouble(v.y);
}
Acad::ErrorStatus AcDbDwgFiler::writeVector3d(const AcGeVector3d& v) {
    writeDouble(v.x);
    writeDouble(v.y);
    return writeDouble(v.z);
}
Acad::ErrorStatus AcDbDwgFiler::readAcDbHandle(AcDbHandle* h) {
    Adesk::UInt64 v = 0;
    Acad::ErrorStatus es = readUInt64(&v);
    *h = AcDbHandle(v);
    return es;
}
Acad::ErrorStatus AcDbDwgFiler::writeAcDbHandle(const AcDbHandle& h) { return writeUInt64(h.value()); }

// The length counts wchar_t units, not bytes, and includes no terminator. If the length can't be
// read, s keeps its old content.
Acad::ErrorStatus AcDbDwgFiler::readString(std::wstring& s) {
    Adesk::UInt32 n = 0;
    Acad::ErrorStatus es = readUInt32(&n);
    if (es != Acad::eOk) return es;
    // A corrupt length must not make us allocate without bound.
    if (n > (1u << 28)) {
        // The error is also set on the filer, so that loops testing filerStatus stop as well.
        setFilerStatus(Acad::eFilerError);
        return Acad::eFilerError;
    }
    s.resize(n);
    // An empty string has no bytes after its length, so the current filer status is returned
    // instead.
    return n ? readBytes(s.data(), n * sizeof(wchar_t)) : filerStatus();
}
// *s is replaced also when the read fails, and the caller has to free the new string.
Acad::ErrorStatus AcDbDwgFiler::readString(ACHAR** s) {
    std::wstring w;
    Acad::ErrorStatus es = readString(w);
    *s = acutNewString(w.c_str());
    return es;
}
Acad::ErrorStatus AcDbDwgFiler::writeString(const ACHAR* s) {
    // Null is filed as an empty string, so the two can't be told apart when read back.
    if (s == nullptr) s = L"";
    auto n = static_cast<Adesk::UInt32>(std::wcslen(s));
    writeUInt32(n);
    return n ? writeBytes(s, n * sizeof(wchar_t)) : filerStatus();
}
// The length is in bytes here and the text is not converted. Lengths above 1073741824 (1 << 30)
// are refused before any memory is reserved.
Acad::ErrorStatus AcDbDwgFiler::readUtf8(std::string& s) {
    Adesk::UInt32 n = 0;
    Acad::ErrorStatus es = readUInt32(&n);
    if (es != Acad::eOk) return es;
    if (n > (1u << 30)) {
        setFilerStatus(Acad::eFilerError);
        return Acad::eFilerError;
    }
    s.resize(n);
    return n ? readBytes(s.data(), n) : filerStatus();
}
Acad::ErrorStatus AcDbDwgFiler::writeUtf8(std::string_view s) {
    writeUInt32(static_cast<Adesk::UInt32>(s.size()));
    return s.empty() ? filerStatus() : writeBytes(s.data(), s.size());
}

namespace zk::db {

// Files the count, then each node as its type followed by the value. The value's size isn't
// stored: the reader derives it from the type through acdbRbKind, so a code whose kind changes
// would make older data unreadable.
Acad::ErrorStatus writeRbChain(AcDbDwgFiler* f, const resbuf* rb) {
    Adesk::UInt32 n = 0;
    // The count goes first, so the chain is walked once just to get it.
    for (const resbuf* p = rb; p; p = p->rbnext) ++n;
    f->writeUInt32(n);
    for (const resbuf* p = rb; p; p = p->rbnext) {
        f->writeInt16(p->restype);
        switch (acdbRbKind(p->restype)) {
            case RbKind::kReal: f->writeDouble(p->resval.rreal); break;
            case RbKind::kPoint:
                for (double d : p->resval.rpoint) f->writeDouble(d);
                break;
            case RbKind::kShort: f->writeInt16(p->resval.rint); break;
            case RbKind::kLong: f->writeInt32(p->resval.rlong); break;
            case RbKind::kInt64: f->writeInt64(p->resval.mnInt64); break;
            case RbKind::kString: f->writeString(p->resval.rstring); break;
            case RbKind::kName: {
                AcDbObjectId id;
                // The raw name is turned back into an object id, so the filer handles it as a
                // reference and not as a plain number.
                id.setFromOldId(p->resval.rlname[0]);
                f->writeObjectId(id);
                break;
            }
            case RbKind::kBinary:
                f->writeInt16(p->resval.rbinary.clen);
                f->writeBytes(p->resval.rbinary.buf, static_cast<size_t>(p->resval.rbinary.clen));
                break;
            // A type without a value kind is filed as the bare type, and the reader consumes
            // nothing more for it either.
            case RbKind::kNone: break;
        }
    }
    return f->filerStatus();
}

// The previous value of head is dropped without being freed. On failure the nodes read so far stay
// linked, and the caller still has to release them.
Acad::ErrorStatus readRbChain(AcDbDwgFiler* f, resbuf*& head) {
    head = nullptr;
    // tail points at the link to fill next, at first head itself, so the first node needs no
    // special case.
    resbuf** tail = &head;
    Adesk::UInt32 n = 0;
    if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 type = 0;
        f->readInt16(&type);
        resbuf* rb = acutNewRb(type);
        switch (acdbRbKind(type)) {
            case RbKind::kReal: f->readDouble(&rb->resval.rreal); break;
            case RbKind::kPoint:
                for (double& d : rb->resval.rpoint) f->readDouble(&d);
                break;
            case RbKind::kShort: f->readInt16(&rb->resval.rint); break;
            case RbKind::kLong: f->readInt32(&rb->resval.rlong); break;
            case RbKind::kInt64: f->readInt64(&rb->resval.mnInt64); break;
            case RbKind::kString: f->readString(&rb->resval.rstring); break;
            case RbKind::kName: {
                AcDbObjectId id;
                f->readObjectId(&id);
                rb->resval.rlname[0] = id.asOldId();
                break;
            }
            case RbKind::kBinary: {
                Adesk::Int16 len = 0;
                f->readInt16(&len);
                // A negative length would become a huge size_t in the read below, so it is treated
                // as empty.
                if (len < 0) len = 0;
                rb->resval.rbinary.clen = len;
                rb->resval.rbinary.buf = static_cast<char*>(std::malloc(len ? len : 1));
                f->readBytes(rb->resval.rbinary.buf, static_cast<size_t>(len));
                break;
            }
            case RbKind::kNone: break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    return f->filerStatus();
}

// Method, index and RGB value are written for every color, which gives a fixed 7 bytes (1 + 2 +
// 4). The RGB part is 0 unless the color is set by RGB.
Acad::ErrorStatus writeColor(AcDbDwgFiler* f, const AcCmColor& color) {
    f->writeUInt8(static_cast<Adesk::UInt8>(color.colorMethod()));
    f->writeUInt16(color.colorIndex());
    return f->writeUInt32(color.isByColor() ? color.rgb() : 0);
}

Acad::ErrorStatus readColor(AcDbDwgFiler* f, AcCmColor& color) {
    Adesk::UInt8 method = 0;
    Adesk::UInt16 index = 0;
    Adesk::UInt32 rgb = 0;
    f->readUInt8(&method);
    f->readUInt16(&index);
    const Acad::ErrorStatus es = f->readUInt32(&rgb);
    // All three parts were read above to keep the position right, though one of index and rgb is
    // then ignored. A value of 0xFF8040 splits into 255, 128 and 64.
    if (method == AcDb::kByColor) color.setRGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    else color.setColorIndex(index);
    return es;
}

// The groups keep their text form, so they can be filed without knowing what kind of value the
// code stands for.
Acad::ErrorStatus writeKeptGroups(AcDbDwgFiler* f, const std::vector<KeptGroup>& groups) {
    f->writeUInt32(static_cast<Adesk::UInt32>(groups.size()));
    for (const auto& g : groups) {
        f->writeInt16(static_cast<Adesk::Int16>(g.code));
        f->writeUtf8(g.text);
    }
    return f->filerStatus();
}

Acad::ErrorStatus readKeptGroups(AcDbDwgFiler* f, std::vector<KeptGroup>& groups) {
    Adesk::UInt32 n = 0;
    f->readUInt32(&n);
    // Existing groups are discarded, so the list holds what was read and nothing from before.
    groups.clear();
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 code = 0;
        std::string text;
        f->readInt16(&code);
        f->readUtf8(text);
        groups.push_back({code, std::move(text)});
    }
    return f->filerStatus();
}

}  // namespace zk::db
