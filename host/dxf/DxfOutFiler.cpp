/*
 * Writes one object at a time as DXF groups and puts the groups kept or added for it back in their
 * places. writeObject() fills pending_ with those sections, then lets the object call back into
 * the write methods. These track the subclass marker (code 100) in marker_ and open_, and slip in
 * a pending section when its subclass closes or its anchor code passes. What is still unwritten
 * goes out at the end, before the extended data.
 */
#include "dxf/DxfOutFiler.h"

#include <algorithm>
#include <charconv>

#include "db/AcDbObject.h"
#include "db/LiveObjects.h"
#include "db/proxies/ProxyGraphicsGroups.h"

namespace zk::dxf {

// GroupCapture resolves ids through this too, so captured and written handles agree.
std::uint64_t DxfOutFiler::handleOf(const AcDbObjectId& id) {
    return db::liveHandle(id);
}

// Sections with an afterCode are left out, since afterGroup() places them.
DxfOutFiler::Pending* DxfOutFiler::find(std::string_view subclass) {
    for (auto& p : pending_)
        if (!p.written && p.afterCode == 0 && *p.subclass == subclass) return &p;
    return nullptr;
}

void DxfOutFiler::writeGroups(Pending& p) {
    // The flag and the reset of open_ keep the section from going out again at the next marker or
    // in the last loop of writeObject().
    p.written = true;
    if (open_ == &p) open_ = nullptr;
    for (const auto& g : *p.groups) writer_.write(g.code, g.text);
    if (p.graphics != nullptr) writeProxyGraphics(*p.graphics);
}

void DxfOutFiler::writeProxyGraphics(const std::vector<std::uint8_t>& graphics) {
    char size[24];
    const char* end = std::to_chars(size, size + sizeof size, graphics.size()).ptr;
    writer_.write(92, std::string_view(size, static_cast<std::size_t>(end - size)));
    // The last chunk takes the rest; empty graphics give a 92 group of 0 and no 310 group.
    for (std::size_t at = 0; at < graphics.size(); at += db::kProxyGraphicsChunkBytes)
        writer_.writeBinary(310, graphics.data() + at, std::min(db::kProxyGraphicsChunkBytes, graphics.size() - at));
}

void DxfOutFiler::afterGroup(int code) {
    // Worked out anew on each pass: once the last anchored section is out, the write methods skip
    // this scan.
    anchored_ = false;
    for (auto& p : pending_) {
        if (p.written || p.afterCode == 0) continue;
        // A section with afterCode 8 follows the first 8 group written while marker_ is its
        // subclass; an 8 under another marker leaves it pending.
        if (p.afterCode == code && *p.subclass == marker_) writeGroups(p);
        else anchored_ = true;
    }
}

void DxfOutFiler::writeObject(const AcDbObject* obj, std::string_view dxfName, std::uint64_t handle, int handleCode,
                              const std::vector<Addition>* additions, const zk::db::KeptGroup* nameGroup) {
    // pending_ will point into the extras and additions, and open_ into pending_, so none of them
    // may change until the object is written.
    pending_.clear();
    open_ = nullptr;
    marker_.clear();
    anchored_ = false;
    const zk::db::ObjectExtras* ex = obj->extras();
    if (ex != nullptr)
        for (const auto& k : ex->kept) pending_.push_back({&k.subclass, &k.groups, nullptr, 0, false});
    if (additions != nullptr)
        for (const auto& a : *additions) {
            pending_.push_back({&a.subclass, &a.groups, a.graphics, a.afterCode, false});
            anchored_ = anchored_ || a.afterCode != 0;
        }
    writer_.write(0, dxfName);
    if (nameGroup != nullptr) writer_.write(nameGroup->code, nameGroup->text);
    writer_.writeHandle(handleCode, handle);
    obj->dxfOutFields(this);
    if (open_ != nullptr) writeGroups(*open_);
    // Kept sections of markers no class wrote follow, with their markers.
    for (auto& p : pending_) {
        if (p.written) continue;
        // marker_ is the last marker the class wrote, so a section of that subclass continues it
        // without a second marker.
        if (!p.subclass->empty() && *p.subclass != marker_) writer_.write(100, *p.subclass);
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
        // Set before afterGroup() runs below, so a section with afterCode 100 lands directly
        // behind its own marker.
        marker_.assign(utf8);
        open_ = find(utf8);
    }
    writer_.write(code, utf8);
    if (anchored_) afterGroup(code);
    return Acad::eOk;
}

Acad::ErrorStatus DxfOutFiler::writeDouble(int code, double v, int) {
    writer_.writeDouble(code, v);
    if (anchored_) afterGroup(code);
    return Acad::eOk;
}

Acad::ErrorStatus DxfOutFiler::writeInt(int code, Adesk::Int64 v) {
    writer_.writeInt(code, v);
    if (anchored_) afterGroup(code);
    return Acad::eOk;
}

Acad::ErrorStatus DxfOutFiler::writeObjectId(int code, const AcDbObjectId& id) {
    return writeHandle(code, AcDbHandle(handleOf(id)));
}

Acad::ErrorStatus DxfOutFiler::writeHandle(int code, const AcDbHandle& h) {
    writer_.writeHandle(code, h.value());
    if (anchored_) afterGroup(code);
    return Acad::eOk;
}

// A class that calls this places its kept groups itself. The loop ends because writeGroups() marks
// each section as written and find() skips those.
Acad::ErrorStatus DxfOutFiler::writeKept(const AcDbObject*, std::string_view subclass) {
    // Every kept (and added) section of this subclass, in the order read.
    while (Pending* p = find(subclass)) writeGroups(*p);
    return Acad::eOk;
}

}  // namespace zk::dxf
