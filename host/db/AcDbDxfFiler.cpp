/*
 * Turns strings, points, vectors and result buffers into DXF groups. writeResBuf takes the value's
 * kind from its group code through acdbRbKind, so the code alone decides which member of the value
 * union is read. A buffer whose code has no kind writes nothing and gets eInvalidResBuf.
 */
#include "db/AcDbDxfFiler.h"
#include "base/Utf.h"

Acad::ErrorStatus AcDbDxfFiler::writeString(int code, const ACHAR* s) {
    // A null pointer is written as an empty string, so the group still appears.
    return writeText(code, zk::wideToUtf8(s ? s : L""));
}

// Each coordinate is a group of its own, 10 codes apart: a point at code 10 goes out as groups 10,
// 20 and 30.
Acad::ErrorStatus AcDbDxfFiler::writePoint3d(int code, const AcGePoint3d& p, int prec) {
    writeDouble(code, p.x, prec);
    writeDouble(code + 10, p.y, prec);
    return writeDouble(code + 20, p.z, prec);
}

Acad::ErrorStatus AcDbDxfFiler::writePoint2d(int code, const AcGePoint2d& p, int prec) {
    writeDouble(code, p.x, prec);
    return writeDouble(code + 10, p.y, prec);
}

Acad::ErrorStatus AcDbDxfFiler::writeVector3d(int code, const AcGeVector3d& v, int prec) {
    writeDouble(code, v.x, prec);
    writeDouble(code + 10, v.y, prec);
    return writeDouble(code + 20, v.z, prec);
}

Acad::ErrorStatus AcDbDxfFiler::writeResBuf(const resbuf& rb) {
    const int code = rb.restype;
    switch (acdbRbKind(code)) {
        case RbKind::kReal: return writeDouble(code, rb.resval.rreal);
        case RbKind::kPoint: {
            writeDouble(code, rb.resval.rpoint[0]);
            writeDouble(code + 10, rb.resval.rpoint[1]);
            return writeDouble(code + 20, rb.resval.rpoint[2]);
        }
        case RbKind::kShort: return writeInt(code, rb.resval.rint);
        case RbKind::kLong: return writeInt(code, rb.resval.rlong);
        case RbKind::kInt64: return writeInt(code, rb.resval.mnInt64);
        case RbKind::kString: return writeString(code, rb.resval.rstring);
        case RbKind::kName: {
            AcDbObjectId id;
            id.setFromOldId(rb.resval.rlname[0]);
            return writeObjectId(code, id);
        }
        case RbKind::kBinary: {
            static const char* hexd = "0123456789ABCDEF";
            std::string hex;
            for (short i = 0; i < rb.resval.rbinary.clen; ++i) {
                // The byte must be unsigned, or a value from 0x80 up could index before the digit
                // table. 0x3F gives "3F".
                auto b = static_cast<unsigned char>(rb.resval.rbinary.buf[i]);
                hex.push_back(hexd[b >> 4]);
                hex.push_back(hexd[b & 15]);
            }
            return writeText(code, hex);
        }
        case RbKind::kNone: break;
    }
    return Acad::eInvalidResBuf;
}
