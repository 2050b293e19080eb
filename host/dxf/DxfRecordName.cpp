/*
 * Finds the record name an object is written under: a proxy gives its stored original name, any
 * other object its class's name converted to UTF-8.
 */
#include "dxf/DxfRecordName.h"

#include "base/Utf.h"
#include "db/proxies/AcDbProxyEntity.h"
#include "db/proxies/AcDbProxyObject.h"
#include "rx/AcRxClass.h"

namespace zk::dxf {

const std::string* proxyRecordName(const AcDbObject* obj) {
    if (const auto* e = AcDbProxyEntity::cast(obj)) return &e->originalDxfName();
    if (const auto* o = AcDbProxyObject::cast(obj)) return &o->originalDxfName();
    // Null tells the caller that obj is not a proxy.
    return nullptr;
}

std::string dxfRecordName(const AcDbObject* obj) {
    if (const std::string* name = proxyRecordName(obj)) return *name;
    return zk::wideToUtf8(obj->isA()->dxfName());
}

}  // namespace zk::dxf
