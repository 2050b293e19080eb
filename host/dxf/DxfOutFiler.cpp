#include "dxf/DxfOutFiler.h"

#include "db/AcDbObject.h"
#include "db/DbStub.h"

namespace zk::dxf {

std::uint64_t DxfOutFiler::handleOf(const AcDbObjectId& id) {
    const db::Stub* s = id.stub();
    return s == nullptr || s->obj == nullptr || s->erased ? 0 : s->handle;
}

void DxfOutFiler::collect(const std::vector<zk::db::KeptSection>* sections) {
    if (sections == nullptr) return;
    for (const auto& s : *sections) pending_.push_back({&s, false});
}

DxfOutFiler::Pending* DxfOutFiler::find(std::string_view subclass) {
    for (auto& p : pending_)
        if (!p.written && p.section->subclass == subclass) return &p;
    return nullptr;
}

void DxfOutFiler::writeGroups(Pending& p) {
    p.written = true;
    if (open_ == &p) open_ = nullptr;
    for (const auto& g : p.section->groups) writer_.write(g.code, g.text);
}

void DxfOutFiler::writeObject(const AcDbObject* obj, std::string_view dxfName, std::uint64_t handle, int handleCode,
                              const std::vector<zk::db::KeptSection>* extra, const zk::db::KeptGroup* nameGroup) {
    pending_.clear();
    open_ = nullptr;
    const zk::db::ObjectExtras* ex = obj->extras();
    if (ex != nullptr) collect(&ex->kept);
    collect(extra);
    writer_.write(0, dxfName);
    if (nameGroup != nullptr) writer_.write(nameGroup->code, nameGroup->text);
    writer_.writeHandle(handleCode, handle);
    obj->dxfOutFields(this);
    if (open_ != nullptr) writeGroups(*open_);
    // Kept sections of markers no class wrote follow, with their markers.
    for (auto& p : pending_) {
        if (p.written) continue;
        if (!p.section->subclass.empty()) writer_.write(100, p.section->subclass);
        writeGroups(p);
    }
    if (ex != nullptr && ex->xdata != nullptr) writeExtendedData(ex->xdata);
}

void DxfOutFiler::writeExtendedData(const resbuf* xdata) {
    for (const resbuf* rb = xdata; rb != nullptr; rb = rb->rbnext) writeResBuf(*rb);
}

// A marker closes the previous subclass: groups kept under it that its class did not write
// are written before the new marker.
Acad::ErrorStatus DxfOutFiler::writeText(int code, std::string_view utf8) {
    if (code == 100 && !pending_.empty()) {
        if (open_ != nullptr) writeGroups(*open_);
        open_ = find(utf8);
    }
    writer_.write(code, utf8);
    return Acad::eOk;
}

Acad::ErrorStatus DxfOutFiler::writeDouble(int code, double v, int) {
    writer_.writeDouble(code, v);
    return Acad::eOk;
}

Acad::ErrorStatus DxfOutFiler::writeInt(int code, Adesk::Int64 v) {
    writer_.writeInt(code, v);
    return Acad::eOk;
}

Acad::ErrorStatus DxfOutFiler::writeObjectId(int code, const AcDbObjectId& id) {
    writer_.writeHandle(code, handleOf(id));
    return Acad::eOk;
}

Acad::ErrorStatus DxfOutFiler::writeHandle(int code, const AcDbHandle& h) {
    writer_.writeHandle(code, h.value());
    return Acad::eOk;
}

Acad::ErrorStatus DxfOutFiler::writeKept(const AcDbObject*, std::string_view subclass) {
    // Every kept (and added) section of this subclass, in the order read.
    while (Pending* p = find(subclass)) writeGroups(*p);
    return Acad::eOk;
}

}  // namespace zk::dxf
