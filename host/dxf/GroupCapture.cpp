/*
 * Collects the groups an object writes as a list of codes and texts. groupsOf() hands a capture to
 * the object's dxfOutFields(), whose write calls each append one group, in order; object ids end
 * up as handles in hex.
 */
#include "dxf/GroupCapture.h"

#include <charconv>
#include <string>

#include "dxf/DxfOutFiler.h"

namespace zk::dxf {

std::vector<zk::db::KeptGroup> GroupCapture::groupsOf(const AcDbObject* obj) {
    GroupCapture capture(obj->database());
    obj->dxfOutFields(&capture);
    // groups_ is a member of the local, so without std::move the return would copy it.
    return std::move(capture.groups_);
}

Acad::ErrorStatus GroupCapture::writeText(int code, std::string_view utf8) {
    groups_.push_back({code, std::string(utf8)});
    return Acad::eOk;
}

Acad::ErrorStatus GroupCapture::writeDouble(int code, double v, int) {
    char buf[40];
    // The shortest text that reads back as the same double, 0.1 as "0.1"; it always fits the
    // buffer.
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    groups_.push_back({code, std::string(buf, end)});
    return Acad::eOk;
}

Acad::ErrorStatus GroupCapture::writeInt(int code, Adesk::Int64 v) {
    groups_.push_back({code, std::to_string(v)});
    return Acad::eOk;
}

Acad::ErrorStatus GroupCapture::writeObjectId(int code, const AcDbObjectId& id) {
    return writeHandle(code, AcDbHandle(DxfOutFiler::handleOf(id)));
}

Acad::ErrorStatus GroupCapture::writeHandle(int code, const AcDbHandle& h) {
    groups_.push_back({code, h.hex()});
    return Acad::eOk;
}

}  // namespace zk::dxf
