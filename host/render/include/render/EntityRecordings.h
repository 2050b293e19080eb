// What the entities of a drawing drew, kept per entity, so that a view drawn anew after a
// change, a pan or a zoom runs the world draw only for what changed or was not drawn before.
// Recordings are kept per zoom level (scales up to a power of two, drawn at that power, so
// chords and texts keep their detail at every scale of the level) in pixels of the level's own
// page; a view maps them onto its page through a scale and a shift, line widths staying in
// pixels. The database tells which entities changed; a change of a layer or a text style (any
// symbol table record) forgets them all. Entities of classes that may read more than
// themselves and their records (block references, proxies, custom classes) are kept only
// while the drawing's change count stays as it was.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>
#include "db/AcDbDatabase.h"
#include "render/ViewFrame.h"
#include "render/ViewTransform.h"

namespace zk::render {

class EntityRecordings : private zk::db::DatabaseObserver {
public:
    EntityRecordings() = default;
    ~EntityRecordings() override;
    EntityRecordings(const EntityRecordings&) = delete;
    EntityRecordings& operator=(const EntityRecordings&) = delete;

    // Makes the frame of the view of the drawing, recording what is missing on up to `threads`
    // threads (0: as many as the machine has, at most eight). The frame reads the recordings:
    // it is good until the next makeFrame or until generation() changes.
    void makeFrame(AcDbDatabase& db, const ViewTransform& view, ViewFrame& frame, unsigned threads = 0);
    // The same, but where the view's zoom level is not kept and a level next to it is, the frame
    // maps that level's recordings onto the view (recording there only what it lacks), so that a
    // zoom into a new level costs what a zoom within a kept one costs. Such a frame is marked
    // `neighbouring`: a makeFrame afterwards gives the view's own.
    void makeQuickFrame(AcDbDatabase& db, const ViewTransform& view, ViewFrame& frame, unsigned threads = 0);
    // Changes whenever a recording is forgotten or another drawing is kept.
    std::uint64_t generation() const { return m_generation; }
    // Entities recorded in the last makeFrame (the work a frame took), and kept in all.
    size_t recordedLast() const { return m_recordedLast; }
    size_t keptCount() const;

private:
    static constexpr size_t kLevels = 2;  // zoom levels kept: the current one and the one before
    static constexpr size_t kShards = 64;
    struct Entry {
        std::uint32_t chunk, first, last;
        PageRect bounds;  // on the level's page
        bool byChange;    // good only at the change count it was made at
        std::uint64_t changes;
        std::uint64_t level = 0;  // the serial of the level it belongs to
    };
    // An entity's recordings, one a level, by the level's slot.
    using Kept = std::array<Entry, kLevels>;
    using Shard = std::unordered_map<const zk::db::Stub*, Kept>;
    struct Level {
        int exponent;  // the level's scale: 2^exponent pixels per drawing unit
        std::uint64_t serial;
        size_t slot;
        ViewTransform page;
        std::vector<std::unique_ptr<PageWorldDraw::Part>> chunks;
        size_t livePaints = 0, deadPaints = 0;
        std::uint64_t lastUse = 0;
    };
    const Entry* find(const Level& level, const zk::db::Stub* key) const;
    static size_t shardOf(const zk::db::Stub* key);

    void objectModified(AcDbDatabase* db, const AcDbObject* obj) override;
    void objectErased(AcDbDatabase* db, const AcDbObject* obj, bool erased) override;
    void databaseToBeDestroyed(AcDbDatabase* db) override;
    void forget(const AcDbObject* obj);
    void forgetAll();
    void keep(AcDbDatabase& db);
    void retire(Level& level);
    void freeRetired();
    std::vector<Level>::iterator levelAt(int exponent);
    Level& levelFor(const ViewTransform& view);
    // A kept level next to the view's when the view's own is not kept, else none.
    Level* neighbourOf(const ViewTransform& view);
    void frameAt(Level& level, AcDbDatabase& db, const ViewTransform& view, ViewFrame& frame, unsigned threads);
    // Records the entities at the level, keeping their entries (made: each one's entry).
    void record(Level& level, const std::vector<AcDbEntity*>& entities, unsigned threads,
                std::vector<const Entry*>& made);

    AcDbDatabase* m_db = nullptr;
    std::vector<Level> m_levels;
    // By entity, in shards that threads fill side by side.
    std::array<Shard, kShards> m_kept;
    // Forgotten, maybe still painted by the last frame: freed on a thread of their own at the
    // next makeFrame.
    std::vector<std::unique_ptr<PageWorldDraw::Part>> m_retired;
    std::vector<Shard> m_retiredKept;
    std::jthread m_freeing;
    std::uint64_t m_generation = 0, m_uses = 0, m_serials = 0;
    size_t m_recordedLast = 0;
};

}  // namespace zk::render
