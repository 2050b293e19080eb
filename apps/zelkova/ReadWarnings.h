// What the reader of a drawing mended, told on standard error.
#pragma once
#include <cstdio>
#include <string>
#include "db/AcDbDatabase.h"

namespace zk::app {

// "zelkova: PATH: line N: ..." for each value the reader of the file replaced.
inline void reportReadWarnings(const AcDbDatabase& db, const std::string& path) {
    for (const std::string& warning : db.readWarnings())
        std::fprintf(stderr, "zelkova: %s: %s\n", path.c_str(), warning.c_str());
}

}  // namespace zk::app
