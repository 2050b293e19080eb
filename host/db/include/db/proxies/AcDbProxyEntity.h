// An entity of a type the host does not know (or a proxy entity of the file): every DXF group
// is kept and written back; the layer and colour are read so that it lists on its layer, and
// its proxy graphics, when the file has them, are what it draws.
// Entities followed by sub-entities (meshes, which are POLYLINEs, and entities flagged by
// group 66) keep those too, up to their SEQEND.
#pragma once
#include <string>
#include "db/AcDbEntity.h"
#include "db/entities/SubentityList.h"
#include "db/proxies/ProxyGroups.h"

class AcDbProxyEntity : public AcDbEntity, public zk::db::SubentityOwner {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity);
    AcDbProxyEntity();

    // The DXF record name of the entity's type, e.g. "MTEXT".
    const std::string& originalDxfName() const { return m_data.dxfName(); }
    void setOriginalDxfName(std::string name) { m_data.setDxfName(std::move(name)); }
    // The C++ class named by the file's CLASSES section, when it names one.
    const std::wstring& originalClassName() const { return m_className; }
    void setOriginalClassName(std::wstring name) { m_className = std::move(name); }
    // Edits allowed on proxies: none but erasing.
    int proxyFlags() const { return 0; }
    const zk::db::ProxyGroups& groups() const { return m_data; }
    bool expectsSubentities() const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // Draws the proxy graphics the file gave the entity, if any.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override { return Acad::eNotAllowedForThisProxy; }

private:
    zk::db::ProxyGroups m_data;
    std::wstring m_className;
};
