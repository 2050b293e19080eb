/*
 * Holds an object's DXF groups as codes with their text and gives them back as DXF or through a
 * DWG filer. In DXF the stored owner gives way to the one passed in. An entity without subclass
 * markers takes the R12 upgrade path, while other objects are copied in stored order.
 */
#include "db/proxies/ProxyGroups.h"
#include "db/AcDbDwgFiler.h"
#include "db/proxies/R12Upgrade.h"

namespace zk::db {

bool ProxyGroups::hasSubclassMarkers() const {
    for (const auto& g : m_groups)
        if (g.code == 100) return true;
    return false;
}

void ProxyGroups::writeVerbatim(AcDbDxfFiler* filer, AcDbObjectId owner) const {
    bool ownerDone = false, inBraces = false;
    for (const auto& g : m_groups) {
        // A 102 group starting with "{" opens a bracketed list and any other 102 closes it, so a
        // 330 in between is copied as it is and not taken for the owner.
        if (g.code == 102) inBraces = g.text.starts_with("{");
        if (!ownerDone && !inBraces && g.code == 100) {
            // An object read without an owner group gets one before its first marker.
            filer->writeObjectId(330, owner);
            ownerDone = true;
        }
        if (!ownerDone && !inBraces && g.code == 330) {
            filer->writeObjectId(330, owner);
            ownerDone = true;
            continue;
        }
        filer->writeText(g.code, g.text);
    }
}

void ProxyGroups::write(AcDbDxfFiler* filer, AcDbObjectId owner, bool entity) const {
    if (entity && !hasSubclassMarkers()) writeUpgradedR12Entity(filer, m_dxfName, m_groups, owner);
    else writeVerbatim(filer, owner);
}

void ProxyGroups::dwgOut(AcDbDwgFiler* f) const {
    f->writeUtf8(m_dxfName);
    f->writeUInt32(static_cast<Adesk::UInt32>(m_groups.size()));
    for (const auto& g : m_groups) {
        f->writeInt16(static_cast<Adesk::Int16>(g.code));
        f->writeUtf8(g.text);
    }
}

void ProxyGroups::dwgIn(AcDbDwgFiler* f) {
    f->readUtf8(m_dxfName);
    Adesk::UInt32 n = 0;
    f->readUInt32(&n);
    m_groups.clear();
    // The count comes from the stream, so the status is checked too: a failed read ends the loop
    // early.
    for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 code = 0;
        std::string text;
        f->readInt16(&code);
        f->readUtf8(text);
        m_groups.push_back({code, std::move(text)});
    }
}

}  // namespace zk::db
