/*
 * Keeps an entity as the DXF groups it came with and shows it by playing the graphics stored among
 * them. Reading DXF fills m_data and, on the way, the owner and the common properties of
 * AcDbEntity; drawing and DXF output then work from m_data. DWG data add the class name and the
 * subentities, and dwgInFields has to read the parts in the order dwgOutFields writes them.
 */
#include "db/proxies/AcDbProxyEntity.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/proxies/ProxyGraphicsGroups.h"
#include "db/proxies/ProxyGraphicsPlayer.h"

ACRX_DEFINE_HOST_CLASS(AcDbProxyEntity, AcDbEntity, L"ACAD_PROXY_ENTITY", ACRX_HOST_CTOR(AcDbProxyEntity))

AcDbProxyEntity::AcDbProxyEntity() { m_data.setDxfName("ACAD_PROXY_ENTITY"); }

// The first group 66 decides: "0" means that none follow, other text that they do. A POLYLINE
// needs no such group.
bool AcDbProxyEntity::expectsSubentities() const {
    if (m_data.dxfName() == "POLYLINE") return true;
    for (const auto& g : m_data.groups())
        if (g.code == 66) return g.text != "0";
    return false;
}

Adesk::Boolean AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* mode) {
    // The result is dropped: what was drawn before a broken record stays.
    zk::db::drawProxyGraphics(zk::db::proxyGraphicsIn(m_data.groups()), mode);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbEntity::dwgOutFields(f);
    m_data.dwgOut(f);
    f->writeString(m_className);
    return m_subs.dwgOut(f);
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* f) {
    AcDbEntity::dwgInFields(f);
    m_data.dwgIn(f);
    f->readString(m_className);
    return m_subs.dwgIn(f);
}

// The common properties are read from the groups before the first marker (R12) or under
// "AcDbEntity"; the owner from the first owner group.
Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer) {
    bool ownerRead = false;
    m_data.read(filer, [&](const zk::db::DxfItem& item, std::string_view subclass, bool inBraces) {
        // A 330 in braces points to a reactor or the like, not to the owner.
        if (inBraces) return;
        if (item.code == 330 && !ownerRead && subclass.empty()) {
            setOwnerId(filer->toObjectId(item));
            ownerRead = true;
            return;
        }
        // Other subclasses may use the same codes for their own data.
        if (!subclass.empty() && subclass != "AcDbEntity") return;
        switch (item.code) {
            case 6: case 8: case 48: case 60: case 62: case 370: case 420:
                AcDbEntity::dxfInGroup(filer, item);
                break;
            default:
                break;
        }
    });
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    m_data.write(filer, ownerId(), true);
    return filer->filerStatus();
}
