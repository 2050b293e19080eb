// The DXF record name an object is written under ("LINE", "LAYER", a proxy's original name).
#pragma once
#include <string>

class AcDbObject;

namespace zk::dxf {

// Empty when the object's class has no DXF name (and so cannot be written to DXF).
std::string dxfRecordName(const AcDbObject* obj);
// The original name of a proxy entity or object; null for other objects.
const std::string* proxyRecordName(const AcDbObject* obj);

}  // namespace zk::dxf
