/*
 * Files objects to and from a list of DXF groups in memory, so tests can check or alter the groups
 * without a file. Writing appends each value as text to groups; reading walks the same list with
 * m_pos and turns the text back into values. m_subclass remembers the last marker read, under
 * which keepUnknown stores the groups an object does not take and writeKept finds them again.
 * dxfGroupsOf and readDxfGroups wrap a whole object, adding the extended data after its own
 * groups.
 */
#include "MemoryDxfFiler.h"
#include <cstdio>
#include <cstdlib>
#include "base/Utf.h"
#include "db/AcDbDatabase.h"

MemoryDxfFiler::MemoryDxfFiler(AcDbDatabase* db, std::vector<Group> g) : groups(std::move(g)), m_db(db) {}

// Stops without consuming anything at the end of the object or at its extended data, which
// readDxfGroups gathers afterwards.
bool MemoryDxfFiler::nextItem(zk::db::DxfItem& item) {
    if (atEndOfObject() || atExtendedData()) return false;
    const Group& g = groups[m_pos++];
    item.code = g.code;
    item.text = g.text;
    if (g.code == 100) m_subclass = g.text;
    return true;
}

void MemoryDxfFiler::pushBackItem() {
    if (m_pos > 0) --m_pos;
}

double MemoryDxfFiler::toDouble(const zk::db::DxfItem& item) { return std::strtod(std::string(item.text).c_str(), nullptr); }
Adesk::Int64 MemoryDxfFiler::toInt(const zk::db::DxfItem& item) { return std::strtoll(std::string(item.text).c_str(), nullptr, 10); }
std::wstring MemoryDxfFiler::toString(const zk::db::DxfItem& item) { return zk::utf8ToWide(item.text); }

// The text is a hexadecimal handle: "1F" is 31. A handle the database does not know yet gets a
// slot, so a reference may come before its object. Zero, or no database, gives a null id.
AcDbObjectId MemoryDxfFiler::toObjectId(const zk::db::DxfItem& item) {
    AcDbObjectId id;
    const std::uint64_t h = std::strtoull(std::string(item.text).c_str(), nullptr, 16);
    if (m_db && h != 0) m_db->getAcDbObjectId(id, true, AcDbHandle(h));
    return id;
}

// The y and z codes are the x code plus 10 and 20: 10 is followed by 20 and 30. A group that does
// not fit is pushed back for the next reader and the rest stay 0, so 10 followed by 40 gives (x,
// 0, 0).
AcGePoint3d MemoryDxfFiler::toPoint(const zk::db::DxfItem& x) {
    AcGePoint3d p(toDouble(x), 0, 0);
    zk::db::DxfItem g;
    for (int axis = 1; axis <= 2; ++axis) {
        if (!nextItem(g)) break;
        if (g.code != x.code + 10 * axis) {
            pushBackItem();
            break;
        }
        (axis == 1 ? p.y : p.z) = toDouble(g);
    }
    return p;
}

void MemoryDxfFiler::keepUnknown(AcDbObject* obj, const zk::db::DxfItem& item) {
    auto& kept = obj->extrasForWrite().kept;
    // A new section starts only when the marker has changed, so groups in a row under one marker
    // stay together in file order.
    if (kept.empty() || kept.back().subclass != m_subclass) kept.push_back({m_subclass, {}});
    kept.back().groups.push_back({item.code, std::string(item.text)});
}

// Moves past the marker only when it is the one asked for; otherwise the position stays and
// another class can try it.
bool MemoryDxfFiler::atSubclassData(const ACHAR* name) {
    if (atEOF() || groups[m_pos].code != 100 || zk::utf8ToWide(groups[m_pos].text) != name) return false;
    m_subclass = groups[m_pos++].text;
    return true;
}

Acad::ErrorStatus MemoryDxfFiler::readResBuf(resbuf* rb) {
    zk::db::DxfItem item;
    if (!nextItem(item)) return Acad::eEndOfObject;
    rb->restype = static_cast<short>(item.code);
    switch (acdbRbKind(item.code)) {
        case RbKind::kReal: rb->resval.rreal = toDouble(item); break;
        case RbKind::kShort: rb->resval.rint = static_cast<short>(toInt(item)); break;
        case RbKind::kLong: rb->resval.rlong = static_cast<Adesk::Int32>(toInt(item)); break;
        case RbKind::kInt64: rb->resval.mnInt64 = toInt(item); break;
        default: rb->resval.rstring = acutNewString(toString(item).c_str()); break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus MemoryDxfFiler::writeText(int code, std::string_view utf8) {
    groups.push_back({code, std::string(utf8)});
    return Acad::eOk;
}

Acad::ErrorStatus MemoryDxfFiler::writeDouble(int code, double v, int) {
    char buf[40];
    // 17 significant digits bring any finite double back exactly through strtod. The requested
    // precision is ignored.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return writeText(code, buf);
}

Acad::ErrorStatus MemoryDxfFiler::writeInt(int code, Adesk::Int64 v) { return writeText(code, std::to_string(v)); }

Acad::ErrorStatus MemoryDxfFiler::writeObjectId(int code, const AcDbObjectId& id) {
    // A null id is written as "0", which toObjectId reads back as null.
    return writeText(code, id.isNull() ? "0" : id.handle().hex());
}

Acad::ErrorStatus MemoryDxfFiler::writeHandle(int code, const AcDbHandle& h) { return writeText(code, h.hex()); }

Acad::ErrorStatus MemoryDxfFiler::writeKept(const AcDbObject* obj, std::string_view subclass) {
    if (const auto* ex = obj->extras())
        for (const auto& sec : ex->kept)
            if (sec.subclass == subclass)
                for (const auto& g : sec.groups) writeText(g.code, g.text);
    return Acad::eOk;
}

std::vector<Group> dxfGroupsOf(const AcDbObject* obj) {
    MemoryDxfFiler out(obj->database());
    obj->dxfOutFields(&out);
    if (const auto* ex = obj->extras())
        for (const resbuf* rb = ex->xdata; rb; rb = rb->rbnext) out.writeResBuf(*rb);
    return out.groups;
}

Acad::ErrorStatus readDxfGroups(AcDbObject* obj, AcDbDatabase* db, std::vector<Group> groups) {
    MemoryDxfFiler in(db, std::move(groups));
    // The object's own groups must be read first: this leaves the position at the extended data,
    // where takeRaw goes on.
    Acad::ErrorStatus es = obj->dxfInFields(&in);
    // The extended data, gathered after the object's own groups as the file reader does.
    resbuf* head = nullptr;
    // Points at the link to fill next, so the first item needs no case of its own.
    resbuf** tail = &head;
    for (const Group* g; (g = in.takeRaw()) != nullptr;) {
        resbuf* rb = acutNewRb(g->code);
        switch (acdbRbKind(g->code)) {
            case RbKind::kReal: rb->resval.rreal = std::strtod(g->text.c_str(), nullptr); break;
            case RbKind::kShort: rb->resval.rint = static_cast<short>(std::atoi(g->text.c_str())); break;
            case RbKind::kLong: rb->resval.rlong = std::atoi(g->text.c_str()); break;
            case RbKind::kPoint:
                rb->resval.rpoint[0] = std::strtod(g->text.c_str(), nullptr);
                // The next two groups are taken as y and z by position, without a look at their
                // codes, so a point must stand as three groups in a row.
                for (int axis = 1; axis <= 2; ++axis)
                    if (const Group* c = in.takeRaw()) rb->resval.rpoint[axis] = std::strtod(c->text.c_str(), nullptr);
                break;
            default: rb->resval.rstring = acutNewString(zk::utf8ToWide(g->text).c_str()); break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    if (head) obj->setXData(head);
    // The chain was built here and is released here; the object keeps its own copy. The status
    // returned is that of reading the object's own groups.
    acutRelRb(head);
    return es;
}

std::string groupText(const std::vector<Group>& groups, int code) {
    for (const auto& g : groups)
        if (g.code == code) return g.text;
    // Tells a missing group from one with empty text. With repeated codes the first one is given.
    return "<none>";
}
