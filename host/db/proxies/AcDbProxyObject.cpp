/*
 * Keeps a non-graphical object as the DXF groups it came with, so that it can be written again
 * from them. Reading DXF picks only the owner out of the groups; everything else stays in m_data.
 * In DWG data the class name follows the groups, and both directions have to keep that order.
 */
#include "db/proxies/AcDbProxyObject.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbDxfFiler.h"
#include "db/HostClasses.h"
#include "db/proxies/AcDbProxyEntity.h"

ACRX_DEFINE_HOST_CLASS(AcDbProxyObject, AcDbObject, L"ACAD_PROXY_OBJECT", ACRX_HOST_CTOR(AcDbProxyObject))

AcDbProxyObject::AcDbProxyObject() { m_data.setDxfName("ACAD_PROXY_OBJECT"); }

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* f) const {
    AcDbObject::dwgOutFields(f);
    m_data.dwgOut(f);
    f->writeString(m_className);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* f) {
    AcDbObject::dwgInFields(f);
    m_data.dwgIn(f);
    f->readString(m_className);
    return f->filerStatus();
}

Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer) {
    bool ownerRead = false;
    m_data.read(filer, [&](const zk::db::DxfItem& item, std::string_view subclass, bool inBraces) {
        // Only the first 330 outside braces and before the first subclass marker is the owner;
        // later ones are references of other kinds.
        if (item.code == 330 && !ownerRead && !inBraces && subclass.empty()) {
            setOwnerId(filer->toObjectId(item));
            ownerRead = true;
        }
    });
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const {
    m_data.write(filer, ownerId(), false);
    return filer->filerStatus();
}

namespace zk::db {
void registerProxyClasses() {
    AcDbProxyEntity::desc();
    AcDbProxyObject::desc();
}
}  // namespace zk::db
