#include "db/BoxesWhileReading.h"

#include <algorithm>
#include <thread>

#include "base/BoundedQueue.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/DbStub.h"
#include "db/ThreadSafeEntities.h"

namespace zk::db {

namespace {

constexpr std::size_t kBatch = 4096;  // entities handed over at once
// The reader keeps three threads busy; measuring takes what is left, up to this many.
constexpr unsigned kMaxWorkers = 4;
constexpr unsigned kReaderThreads = 3;

unsigned workerCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > kReaderThreads ? std::min(cores - kReaderThreads, kMaxWorkers) : 0;
}

}  // namespace

struct BoxesWhileReading::Workers {
    // An empty batch tells a worker the reading is over.
    BoundedQueue<std::vector<Stub*>> batches{64};
    std::vector<std::thread> threads;

    void measure() {
        while (std::optional<std::vector<Stub*>> batch = batches.pop()) {
            if (batch->empty()) return;
            for (Stub* s : *batch) {
                AcDbExtents ext;
                if (AcDbEntity::cast(s->obj)->getGeomExtents(ext) != Acad::eOk) continue;
                s->box = {ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y};
                s->boxKnown = true;
            }
        }
    }
};

BoxesWhileReading::BoxesWhileReading(AcDbDatabase& db) : m_db(db) {}

BoxesWhileReading::~BoxesWhileReading() { stop(); }

void BoxesWhileReading::add(AcDbEntity* entity) {
    if (!drawsOnAnyThread(entity)) return;
    m_batch.push_back(entity->objectId().stub());
    if (m_batch.size() >= kBatch) handOver();
}

void BoxesWhileReading::handOver() {
    if (m_batch.empty()) return;
    if (!m_workers) {
        const unsigned count = workerCount();
        if (count == 0) {
            m_batch.clear();  // no cores to spare: the index build measures them
            return;
        }
        m_workers = std::make_unique<Workers>();
        for (unsigned i = 0; i < count; ++i) m_workers->threads.emplace_back([w = m_workers.get()] { w->measure(); });
    }
    // Styles the reader made since the last batch fill what they find lazily before threads
    // share them.
    m_preparedStyles = prepareForThreads(m_db, m_preparedStyles);
    m_workers->batches.push(std::move(m_batch));
    m_batch = {};
    m_batch.reserve(kBatch);
}

void BoxesWhileReading::stop() {
    if (!m_workers) return;
    for (std::size_t i = 0; i < m_workers->threads.size(); ++i) m_workers->batches.push({});
    for (std::thread& t : m_workers->threads) t.join();
    m_workers.reset();
}

void BoxesWhileReading::finish() {
    // A small drawing is measured by its index build: threads would cost more than they save.
    if (m_workers) handOver();
    m_batch.clear();
    const bool measured = m_workers != nullptr;
    stop();
    if (measured) m_db.useBoxesFoundWhileReading();
}

}  // namespace zk::db
