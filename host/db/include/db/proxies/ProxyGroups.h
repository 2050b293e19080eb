// The DXF groups of an object whose class the host does not know, kept as read so that the
// object is written back unchanged.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "db/AcDbObject.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace zk::db {

class ProxyGroups {
public:
    const std::string& dxfName() const { return m_dxfName; }
    void setDxfName(std::string name) { m_dxfName = std::move(name); }
    const std::vector<KeptGroup>& groups() const { return m_groups; }
    void setGroups(std::vector<KeptGroup> groups) { m_groups = std::move(groups); }
    // True when the groups carry subclass markers (files of R13 on; R12 files have none).
    bool hasSubclassMarkers() const;

    // Takes every group of the object up to its end or its extended data. Each group is
    // also shown to see(item, subclass, inBraces) so that the object can note the
    // properties it understands (owner, layer, ...).
    template <class See>
    void read(AcDbDxfFiler* filer, See see);
    // Writes the groups back; the first owner group (330 outside braces) gets the owner's
    // handle as it is now. R12 groups are written with the subclass markers of R2000 on.
    void write(AcDbDxfFiler* filer, AcDbObjectId owner, bool entity) const;

    void dwgOut(AcDbDwgFiler* filer) const;
    void dwgIn(AcDbDwgFiler* filer);

private:
    void writeVerbatim(AcDbDxfFiler* filer, AcDbObjectId owner) const;
    std::string m_dxfName;
    std::vector<KeptGroup> m_groups;
};

}  // namespace zk::db

#include "db/AcDbDxfFiler.h"

template <class See>
void zk::db::ProxyGroups::read(AcDbDxfFiler* filer, See see) {
    m_groups.clear();
    zk::db::DxfItem item;
    std::string subclass;
    bool inBraces = false;
    while (filer->nextItem(item)) {
        m_groups.push_back({item.code, std::string(item.text)});
        if (item.code == 102) {
            inBraces = item.text.starts_with("{");
            continue;
        }
        if (item.code == 100) {
            subclass.assign(item.text);
            continue;
        }
        see(item, std::string_view(subclass), inBraces);
    }
}
