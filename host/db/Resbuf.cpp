/*
 * Builds, copies, compares and frees linked lists of resbuf values. acdbRbKind turns a type code
 * into the kind of value held, and the code that fills, copies, compares or frees a node goes by
 * that kind to pick the member of resval. A node owns its string or binary buffer, while numbers,
 * points and names lie in the node itself. Lists end with a null rbnext and are given back through
 * acutRelRb.
 */
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include "db/AdsCodes.h"

// Named codes are tested first, then group codes in rising ranges, so a test with just an upper
// bound relies on those before it: 40 is past 19 and within 59, hence kReal. A code in a gap, such
// as 85, ends as kNone. Moving a code to kString or kBinary also makes freeValue free its value as
// a pointer.
RbKind acdbRbKind(int t) {
    switch (t) {
        case RTREAL: case RTANG: return RbKind::kReal;
        case RTPOINT: case RT3DPOINT: return RbKind::kPoint;
        case RTSHORT: case RTORINT: return RbKind::kShort;
        case RTLONG: return RbKind::kLong;
        case RTLONG_PTR: case RTINT64: return RbKind::kInt64;
        case RTSTR: case RTDXF0: return RbKind::kString;  // RTDXF0: group 0 of filter lists
        case RTENAME: case RTPICKS: return RbKind::kName;
        default: break;
    }
    if (t == -4) return RbKind::kString;  // the operators of filter lists ("<OR", ">=")
    // Negative codes must end here, or they would pass the t <= 9 test below and count as strings.
    if (t < 0) return t == -1 || t == -2 ? RbKind::kName : RbKind::kNone;  // -3 marks xdata
    if (t <= 9) return RbKind::kString;
    if (t <= 19) return RbKind::kPoint;
    if (t <= 59) return RbKind::kReal;
    if (t <= 79) return RbKind::kShort;
    if (t >= 90 && t <= 99) return RbKind::kLong;
    if (t == 100 || t == 101 || t == 102) return RbKind::kString;
    if (t == 105) return RbKind::kString;  // handle as hex text
    if (t >= 110 && t <= 112) return RbKind::kPoint;
    if (t >= 113 && t <= 149) return RbKind::kReal;
    if (t >= 160 && t <= 169) return RbKind::kInt64;
    if (t >= 170 && t <= 179) return RbKind::kShort;
    if (t >= 210 && t <= 219) return RbKind::kPoint;
    if (t >= 220 && t <= 239) return RbKind::kReal;
    if (t >= 270 && t <= 299) return RbKind::kShort;
    if (t >= 300 && t <= 309) return RbKind::kString;
    if (t >= 310 && t <= 319) return RbKind::kBinary;
    if (t >= 320 && t <= 369) return RbKind::kName;  // object ids
    if (t >= 370 && t <= 389) return RbKind::kShort;
    if (t >= 390 && t <= 399) return RbKind::kName;
    if (t >= 400 && t <= 409) return RbKind::kShort;
    if (t >= 410 && t <= 419) return RbKind::kString;
    if (t >= 420 && t <= 429) return RbKind::kLong;
    if (t >= 430 && t <= 439) return RbKind::kString;
    if (t >= 440 && t <= 459) return RbKind::kLong;
    if (t >= 460 && t <= 469) return RbKind::kReal;
    if (t >= 470 && t <= 479) return RbKind::kString;
    if (t >= 480 && t <= 481) return RbKind::kName;
    if (t == 999) return RbKind::kString;
    if (t >= 1000 && t <= 1003) return RbKind::kString;
    if (t == 1004) return RbKind::kBinary;
    if (t == 1005) return RbKind::kString;  // handle as hex text
    if (t >= 1006 && t <= 1009) return RbKind::kString;
    if (t >= 1010 && t <= 1019) return RbKind::kPoint;
    if (t >= 1020 && t <= 1059) return RbKind::kReal;
    if (t >= 1060 && t <= 1070) return RbKind::kShort;
    if (t == 1071) return RbKind::kLong;
    return RbKind::kNone;
}

// calloc zeroes the node, so rbnext is null and a string or binary node without a value holds a
// null pointer, which free accepts. The type is narrowed to short and has to fit in it.
resbuf* acutNewRb(int type) {
    auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
    rb->restype = static_cast<short>(type);
    return rb;
}

static void freeValue(resbuf* rb) {
    switch (acdbRbKind(rb->restype)) {
        case RbKind::kString: std::free(rb->resval.rstring); break;
        case RbKind::kBinary: std::free(rb->resval.rbinary.buf); break;
        default: break;
    }
}

int acutRelRb(resbuf* rb) {
    while (rb != nullptr) {
        // The link is read before the node is freed, since it lies inside the node. A null list is
        // accepted and also gives RTNORM.
        resbuf* next = rb->rbnext;
        freeValue(rb);
        std::free(rb);
        rb = next;
    }
    return RTNORM;
}

// Copies the list in order into nodes of its own. The whole value is copied first; strings and
// buffers then get their own storage, as otherwise releasing both lists would free the same
// pointer twice.
resbuf* acutDupRb(const resbuf* rb) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (; rb != nullptr; rb = rb->rbnext) {
        resbuf* c = acutNewRb(rb->restype);
        c->resval = rb->resval;
        if (acdbRbKind(rb->restype) == RbKind::kString)
            c->resval.rstring = rb->resval.rstring ? acutNewString(rb->resval.rstring) : nullptr;
        if (acdbRbKind(rb->restype) == RbKind::kBinary && rb->resval.rbinary.buf) {
            auto n = static_cast<size_t>(rb->resval.rbinary.clen);
            // malloc(0) may return null, so an empty buffer still gets one byte and stays distinct
            // from a missing one.
            c->resval.rbinary.buf = static_cast<char*>(std::malloc(n ? n : 1));
            std::memcpy(c->resval.rbinary.buf, rb->resval.rbinary.buf, n);
        }
        *tail = c;
        tail = &c->rbnext;
    }
    return head;
}

// Lists are equal when they have the same types and values in the same order and end together.
// Reals and points are compared exactly, without a tolerance.
bool acutRbEqual(const resbuf* a, const resbuf* b) {
    for (; a && b; a = a->rbnext, b = b->rbnext) {
        if (a->restype != b->restype) return false;
        switch (acdbRbKind(a->restype)) {
            case RbKind::kReal: if (a->resval.rreal != b->resval.rreal) return false; break;
            case RbKind::kPoint:
                for (int i = 0; i < 3; ++i)
                    if (a->resval.rpoint[i] != b->resval.rpoint[i]) return false;
                break;
            case RbKind::kShort: if (a->resval.rint != b->resval.rint) return false; break;
            case RbKind::kLong: if (a->resval.rlong != b->resval.rlong) return false; break;
            case RbKind::kInt64: if (a->resval.mnInt64 != b->resval.mnInt64) return false; break;
            case RbKind::kString:
                // A null string counts as equal to an empty one, and wcscmp is not handed a null
                // pointer.
                if (std::wcscmp(a->resval.rstring ? a->resval.rstring : L"",
                                b->resval.rstring ? b->resval.rstring : L"") != 0)
                    return false;
                break;
            case RbKind::kBinary:
                if (a->resval.rbinary.clen != b->resval.rbinary.clen ||
                    std::memcmp(a->resval.rbinary.buf, b->resval.rbinary.buf,
                                static_cast<size_t>(a->resval.rbinary.clen)) != 0)
                    return false;
                break;
            case RbKind::kName:
                if (a->resval.rlname[0] != b->resval.rlname[0]) return false;
                break;
            case RbKind::kNone: break;
        }
    }
    return a == nullptr && b == nullptr;
}

// The arguments alternate between a type code and its value, and a 0 code ends the list. A group 0
// string therefore has to be passed as RTDXF0. The value's C++ type must match what acdbRbKind
// says, or the arguments after it are misread.
resbuf* acutBuildList(int rtype, ...) {
    va_list ap;
    va_start(ap, rtype);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (int t = rtype; t != 0; t = va_arg(ap, int)) {
        resbuf* rb = acutNewRb(t);
        switch (acdbRbKind(t)) {
            case RbKind::kReal: rb->resval.rreal = va_arg(ap, double); break;
            case RbKind::kPoint: {
                const double* p = va_arg(ap, const double*);
                for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p[i];
                break;
            }
            // A short reaches a variadic function promoted to int, so it is read as int and
            // narrowed.
            case RbKind::kShort: rb->resval.rint = static_cast<short>(va_arg(ap, int)); break;
            case RbKind::kLong: rb->resval.rlong = va_arg(ap, Adesk::Int32); break;
            case RbKind::kInt64: rb->resval.mnInt64 = va_arg(ap, Adesk::Int64); break;
            case RbKind::kString: rb->resval.rstring = acutNewString(va_arg(ap, const ACHAR*)); break;
            case RbKind::kName: {
                const Adesk::LongPtr* n = va_arg(ap, const Adesk::LongPtr*);
                rb->resval.rlname[0] = n[0];
                rb->resval.rlname[1] = n[1];
                break;
            }
            // These kinds take no argument: the next one read is already the following type code.
            case RbKind::kBinary: case RbKind::kNone: break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    va_end(ap);
    return head;
}
