// The drawing as programs that show no proxy graphics need it: the entities of the module's
// classes (annotations, elevation marks) replaced by the plain lines, texts and hatches their
// own explosion gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

class AcDbDatabase;

namespace zk::app {

struct ExplodeResult {
    std::size_t exploded = 0;
    std::size_t refused = 0;  // entities that gave no pieces; they stay as they were
};

// Explodes every entity of a class the host does not know, in every block, putting the pieces
// in the block that held it. The drawing becomes the working database.
ExplodeResult explodeCustomEntities(AcDbDatabase& db, const std::function<void(std::uint64_t, std::uint64_t)>& progress);

}  // namespace zk::app
