// Finds the boxes of a drawing's model-space entities on other threads while the drawing is
// still being read, so that the spatial index of a just-read drawing is packed at its first use
// without measuring them then (the reader's own thread is the bottleneck of reading; the cores
// beside it are idle).
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class AcDbDatabase;
class AcDbEntity;

namespace zk::db {

struct Stub;

class BoxesWhileReading {
public:
    explicit BoxesWhileReading(AcDbDatabase& db);
    // Waits for the threads; the boxes found are the reader's to keep only through finish().
    ~BoxesWhileReading();
    BoxesWhileReading(const BoxesWhileReading&) = delete;
    BoxesWhileReading& operator=(const BoxesWhileReading&) = delete;

    // A model-space entity read whole (nothing more of the file changes it). Only entities that
    // may be measured on any thread are measured here; the others wait for the index build.
    void add(AcDbEntity* entity);
    // Waits for every box and gives them to the drawing's next index build; called before the
    // reader mends records after reading.
    void finish();

private:
    void handOver();
    void stop();

    struct Workers;
    AcDbDatabase& m_db;
    std::vector<Stub*> m_batch;
    std::size_t m_preparedStyles = 0;
    std::unique_ptr<Workers> m_workers;
};

}  // namespace zk::db
