/*
 * Gives database objects their groups one item at a time while they read themselves from a DXF
 * file. nextItem() stops before the next object or the extended data, and one item can be pushed
 * back, which the peeking methods and toPoint() rely on. Conversion errors are not thrown into the
 * object's code: fail() stores the first one and ends the item stream, and throwIfFailed() raises
 * it afterwards. Each object starts with beginObject(), and its extended data is read last, by
 * readExtendedData().
 */
#include "dxf/DxfInFiler.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/AcutString.h"
#include "base/Blanks.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "dxf/DxfError.h"

namespace zk::dxf {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A binary chunk (hexadecimal text) on the host heap, as result buffers hold it.
void toBinary(const Group& g, ads_binary& out) {
    std::string_view hex = trimBlanks(g.value);
    // Two digits make one byte, so an odd count is an error. The limit of 32767 bytes comes from
    // clen, which is a short.
    if (hex.size() % 2 != 0 || hex.size() / 2 > 32767)
        throw DxfError(g.line, "group code " + std::to_string(g.code) + ": expected binary data in hexadecimal");
    auto n = hex.size() / 2;
    // malloc(0) may return null, so an empty chunk still asks for one byte.
    auto* buf = static_cast<char*>(std::malloc(n ? n : 1));
    for (size_t i = 0; i < n; ++i) {
        int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            std::free(buf);
            throw DxfError(g.line, "group code " + std::to_string(g.code) + ": expected binary data in hexadecimal");
        }
        // "1F" gives 1 * 16 + 15 = 31.
        buf[i] = static_cast<char>(hi * 16 + lo);
    }
    out.clen = static_cast<short>(n);
    out.buf = buf;
}

}  // namespace

void DxfInFiler::fail(const DxfError& e) {
    // Later errors are mostly results of the first, so the first is the one kept. Setting ended_
    // makes nextItem() return false, which stops the object's reading loop.
    if (!error_) error_ = e;
    ended_ = true;
    pushed_ = false;
    status_ = Acad::eDxfReadAborted;
}

void DxfInFiler::warn(std::string_view message) { warnAt(line(), message); }

void DxfInFiler::warnAt(long line, std::string_view message) {
    constexpr std::size_t kMaxWarnings = 100;
    // After 100 messages the rest are only counted: 150 warnings end up as 100 lines and "and 50
    // more warnings".
    if (warnings_.size() < kMaxWarnings) warnings_.push_back("line " + std::to_string(line) + ": " + std::string(message));
    else ++moreWarnings_;
}

std::vector<std::string> DxfInFiler::takeWarnings() {
    if (moreWarnings_ > 0) warnings_.push_back("and " + std::to_string(moreWarnings_) + " more warnings");
    moreWarnings_ = 0;
    return std::move(warnings_);
}

void DxfInFiler::throwIfFailed() {
    if (!error_) return;
    // Copied first, as reset() destroys the stored error.
    DxfError e = *error_;
    error_.reset();
    throw e;
}

// Drops an error still stored, so throwIfFailed() has to be called for the previous object before
// this.
void DxfInFiler::beginObject(bool isEntity) {
    pushed_ = false;
    ended_ = false;
    isEntity_ = isEntity;
    paperSpace_ = false;
    subclass_.clear();
    error_.reset();
    status_ = Acad::eOk;
}

// The result is a view of the reader's text or of decoded_, and the next decoded string overwrites
// the latter. Text that needs no decoding is passed on without a copy.
std::string_view DxfInFiler::valueOf(const Group& g) {
    if (g.plain || groupType(g.code) != GroupType::String || !needsDecoding(g.value)) return g.value;
    decoded_.clear();
    reader_.codePage().decodeText(g.value, decoded_);
    return decoded_;
}

bool DxfInFiler::nextItem(zk::db::DxfItem& item) {
    // The repeated item needs no new conversion: nothing was read since, so the text item_ points
    // to still holds.
    if (pushed_) {
        pushed_ = false;
        item = item_;
        return true;
    }
    if (ended_) return false;
    try {
        const Group* g = reader_.take();
        if (g == nullptr) {
            ended_ = true;
            return false;
        }
        line_ = g->line;
        const int code = g->code;
        // Code 0 starts the next object and 1001 the extended data. Both go back to the reader, so
        // whoever reads on finds them.
        if (code == 0 || code == 1001) {
            reader_.pushBack(*g);
            ended_ = true;
            return false;
        }
        const std::string_view text = groupType(code) == GroupType::String        ? valueOf(*g)
                                      : g->number.kind != zk::db::DxfNumber::Kind::None ? g->value
                                                                                         : checkedValue(*g, number_);
        // Both set field by field from the values at hand, not one copied from the other (see
        // GroupReader::next).
        const zk::db::DxfNumber number = g->number;
        for (zk::db::DxfItem* to : {&item, &item_}) {
            to->code = code;
            to->text = text;
            to->number = number;
        }
        // Tracks the subclass the groups belong to, which keepUnknown() files them under. Group 67
        // is the paper-space flag only among the common entity groups; after another subclass
        // marker the code can mean something else.
        if (code == 100) subclass_.assign(text);
        else if (code == 67 && isEntity_ && (subclass_.empty() || subclass_ == "AcDbEntity"))
            paperSpace_ = asGroup(item_).asInt() != 0;
    } catch (const DxfError& e) {
        fail(e);
        return false;
    }
    return true;
}

void DxfInFiler::pushBackItem() {
    // There is room for one item. After the end there is none to repeat, so the call does nothing.
    if (!ended_) pushed_ = true;
}

double DxfInFiler::toDouble(const zk::db::DxfItem& item) {
    if (item.number.kind == zk::db::DxfNumber::Kind::Real) return item.number.real;
    try {
        return asGroup(item).asDouble();
    } catch (const DxfError& e) {
        fail(e);
        return 0;
    }
}

Adesk::Int64 DxfInFiler::toInt(const zk::db::DxfItem& item) {
    // Within the range of every integer kind.
    if (item.number.kind == zk::db::DxfNumber::Kind::Integer && item.number.integer >= -32768 &&
        item.number.integer <= 32767)
        return item.number.integer;
    // A value such as 40000 comes this way, because whether it is allowed depends on the group
    // code.
    try {
        return asGroup(item).asInt();
    } catch (const DxfError& e) {
        fail(e);
        return 0;
    }
}

std::wstring DxfInFiler::toString(const zk::db::DxfItem& item) { return zk::utf8ToWide(item.text); }

AcDbObjectId DxfInFiler::toObjectId(const zk::db::DxfItem& item) {
    // Stays 0 if the conversion fails, so both a bad handle and handle 0 give a null id.
    std::uint64_t h = 0;
    try {
        h = asGroup(item).asHandle();
    } catch (const DxfError& e) {
        fail(e);
    }
    AcDbObjectId id;
    // The true creates an id for a handle not met yet, so an object may refer to one that comes
    // later in the file.
    if (h != 0) db_->getAcDbObjectId(id, true, AcDbHandle(h));
    return id;
}

AcGePoint3d DxfInFiler::toPoint(const zk::db::DxfItem& xItem) {
    // X is converted before anything else is read, as the next item may reuse the buffer behind
    // its text.
    AcGePoint3d p(toDouble(xItem), 0, 0);
    const int x = xItem.code;
    zk::db::DxfItem g;
    if (!nextItem(g)) return p;
    // The coordinates of a point are 10 codes apart: 11 is followed by 21 and 31. If y or z is
    // missing it stays 0, and the item found instead is pushed back for the caller.
    if (g.code != x + 10) {
        pushBackItem();
        return p;
    }
    p.y = toDouble(g);
    if (!nextItem(g)) return p;
    if (g.code != x + 20) {
        pushBackItem();
        return p;
    }
    p.z = toDouble(g);
    return p;
}

void DxfInFiler::keepUnknown(AcDbObject* obj, const zk::db::DxfItem& item) {
    // The writer gives entities their paper-space flag from their owner.
    if (item.code == 67 && isEntity_ && (subclass_.empty() || subclass_ == "AcDbEntity")) return;
    auto& kept = obj->extrasForWrite().kept;
    zk::db::KeptSection* section = nullptr;
    // Searched from the end, since the section in use is usually the last one.
    for (auto it = kept.rbegin(); it != kept.rend() && section == nullptr; ++it)
        if (it->subclass == subclass_) section = &*it;
    if (section == nullptr) section = &kept.emplace_back(zk::db::KeptSection{subclass_, {}});
    // The marker itself is not stored as a group, but the section made for it above remains, even
    // if it stays empty.
    if (item.code == 100) return;
    std::string_view text = groupType(item.code) == GroupType::String ? item.text : trimBlanks(item.text);
    section->groups.push_back({item.code, std::string(text)});
}

void DxfInFiler::keepRest(AcDbObject* obj) {
    zk::db::DxfItem item;
    while (nextItem(item)) keepUnknown(obj, item);
}

bool DxfInFiler::atSubclassData(const ACHAR* subClassName) {
    zk::db::DxfItem item;
    if (!nextItem(item)) return false;
    // A matching marker is consumed; any other item is left for the next read. A null name is
    // compared as an empty one.
    if (item.code == 100 && item.text == zk::wideToUtf8(subClassName ? subClassName : L"")) return true;
    pushBackItem();
    return false;
}

bool DxfInFiler::atEndOfObject() {
    if (pushed_) return false;
    zk::db::DxfItem item;
    // Looks ahead by reading and pushing back. A stored error also counts as the end, since
    // nextItem() then returns false.
    if (!nextItem(item)) return true;
    pushBackItem();
    return false;
}

bool DxfInFiler::atExtendedData() {
    if (!atEndOfObject()) return false;
    // The items have ended, so the group that ended them is back in the reader, where it can be
    // looked at and returned.
    Group g;
    if (!reader_.next(g)) return false;
    reader_.pushBack(g);
    return g.code == 1001;
}

bool DxfInFiler::atEOF() {
    if (!atEndOfObject()) return false;
    Group g;
    // A reader with nothing left counts as the end of the file, just like "0 EOF".
    if (!reader_.next(g)) return true;
    reader_.pushBack(g);
    return g.code == 0 && trimBlanks(g.value) == "EOF";
}

void DxfInFiler::toResBuf(const zk::db::DxfItem& item, resbuf* rb) {
    rb->restype = static_cast<short>(item.code);
    switch (acdbRbKind(item.code)) {
        case RbKind::kReal: rb->resval.rreal = toDouble(item); break;
        case RbKind::kPoint: {
            // May take up to two more items for y and z.
            AcGePoint3d p = toPoint(item);
            rb->resval.rpoint[0] = p.x;
            rb->resval.rpoint[1] = p.y;
            rb->resval.rpoint[2] = p.z;
            break;
        }
        case RbKind::kShort: rb->resval.rint = static_cast<short>(toInt(item)); break;
        case RbKind::kLong: rb->resval.rlong = static_cast<Adesk::Int32>(toInt(item)); break;
        case RbKind::kInt64: rb->resval.mnInt64 = toInt(item); break;
        case RbKind::kName: {
            rb->resval.rlname[0] = toObjectId(item).asOldId();
            rb->resval.rlname[1] = 0;
            break;
        }
        case RbKind::kBinary:
            try {
                toBinary(asGroup(item), rb->resval.rbinary);
            } catch (const DxfError& e) {
                fail(e);
                // Leaves a defined, empty value, so that releasing the buffer after the error does
                // not free a stray pointer.
                rb->resval.rbinary = {0, nullptr};
            }
            break;
        case RbKind::kString:
        case RbKind::kNone:
            rb->restype = static_cast<short>(item.code);
            // The buffer gets its own copy, as the item's text does not last beyond the next read.
            rb->resval.rstring = acutNewString(toString(item).c_str());
            break;
    }
}

Acad::ErrorStatus DxfInFiler::readResBuf(resbuf* rb) {
    zk::db::DxfItem item;
    // Checked before reading, so that a null buffer does not cost an item.
    if (rb == nullptr) return Acad::eNullPtr;
    if (!nextItem(item)) return Acad::eEndOfObject;
    toResBuf(item, rb);
    return Acad::eOk;
}

bool DxfInFiler::nextExtendedItem(zk::db::DxfItem& item) {
    throwIfFailed();
    // toPoint() reads through nextItem(), which stops at 1001. In extended data that code only
    // starts the next application's part, so the end mark is lifted here and only code 0 stops the
    // reading.
    ended_ = false;
    if (pushed_) {
        pushed_ = false;
        item = item_;
        return true;
    }
    const Group* g = reader_.take();
    if (g == nullptr) return false;
    line_ = g->line;
    if (g->code == 0) {
        reader_.pushBack(*g);
        return false;
    }
    // Remembered as well as returned, because toPoint() may push an item back.
    item_ = {g->code, valueOf(*g), g->number};
    item = item_;
    return true;
}

resbuf* DxfInFiler::readExtendedData() {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    zk::db::DxfItem item;
    pushed_ = false;
    try {
        while (nextExtendedItem(item)) {
            // The chain has to begin with an application name (1001), and codes below 1000 have no
            // place in it.
            if (item.code < 1000 || (head == nullptr && item.code != 1001))
                throw DxfError(line_, "group code " + std::to_string(item.code) + " in extended data");
            resbuf* rb = acutNewRb(item.code);
            *tail = rb;
            // The new buffer is linked in before it is filled, so a failure while filling it
            // releases it with the rest.
            tail = &rb->rbnext;
            toResBuf(item, rb);
            // toResBuf() only stores conversion errors; raising them here ends the reading at the
            // faulty item.
            throwIfFailed();
        }
    } catch (...) {
        acutRelRb(head);
        throw;
    }
    // The object has no more items until the next beginObject(). The caller owns the returned
    // chain, which is null if there was no extended data.
    ended_ = true;
    pushed_ = false;
    return head;
}

}  // namespace zk::dxf
