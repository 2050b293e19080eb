// Keeping a run's work when its drawing cannot be saved where it was asked to go.
#pragma once
#include <cstddef>
#include <string>

class AcDbDatabase;

namespace zk::app {

struct Recovery {
    std::string path;        // the file written; empty when none could be
    std::string error;       // why the last try failed, when none could be
    std::size_t leftOut = 0; // objects left out for values that no file can hold
};

// Writes the drawing to a recovery file beside the target, NAME_recover.dxf (numbered when
// that is taken), or in the temporary folder when the target's folder cannot take it. Objects
// with a value that is not a finite number are erased first, so that the rest can be written.
Recovery saveRecoveryFile(AcDbDatabase& db, const std::string& target);

}  // namespace zk::app
