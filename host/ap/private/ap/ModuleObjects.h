// Objects whose code is in a loaded module: while any is in an open drawing, unloading the
// module would leave them without their code.
#pragma once
#include <cstddef>
#include <vector>

class AcDbDatabase;

namespace zk::ap {

// Objects of the databases (erased ones too: they are deleted later) whose class's code lies in
// the shared object holding codeInModule.
std::size_t objectsFromModule(const std::vector<AcDbDatabase*>& databases, const void* codeInModule);

}  // namespace zk::ap
