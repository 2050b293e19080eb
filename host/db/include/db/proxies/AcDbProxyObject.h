// An object of a class the host does not know (or a proxy object of the file): every DXF
// group is kept and written back.
#pragma once
#include <string>
#include "db/AcDbObject.h"
#include "db/proxies/ProxyGroups.h"

class AcDbProxyObject : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyObject);
    AcDbProxyObject();

    // The DXF record name of the object's class, e.g. "LAYOUT".
    const std::string& originalDxfName() const { return m_data.dxfName(); }
    void setOriginalDxfName(std::string name) { m_data.setDxfName(std::move(name)); }
    const std::wstring& originalClassName() const { return m_className; }
    void setOriginalClassName(std::wstring name) { m_className = std::move(name); }
    int proxyFlags() const { return 0; }
    const zk::db::ProxyGroups& groups() const { return m_data; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    zk::db::ProxyGroups m_data;
    std::wstring m_className;
};
