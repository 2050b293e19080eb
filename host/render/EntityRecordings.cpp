#include "render/EntityRecordings.h"
#include <algorithm>
#include <atomic>
#include <cmath>
#include "db/AcDbBlockTable.h"
#include "db/AcDbEntity.h"
#include "db/AcDbSymbolTable.h"
#include "db/LiveObjects.h"
#include "db/ThreadSafeEntities.h"
#include "render/ModelSpaceView.h"
#include "render/RenderThreads.h"

namespace zk::render {

namespace {

// Entities larger than this on a level's page (pixels) are drawn for each view, clipped to it.
constexpr double kMaxKeptPixels = 1e6;
// A level holding this many more forgotten strokes and fills than kept ones is made anew.
constexpr size_t kDeadSlack = 50000;
// Below this many entities a thread is not worth its start; more parts than threads even out
// parts dense with texts; recordings made on one thread go on at the end of the last part
// while it has fewer paints than this.
constexpr size_t kEntitiesPerThread = 1024;
constexpr size_t kPartsPerThread = 4;
constexpr size_t kTailPaints = 65536;

bool finiteBox(const zk::db::Box2& b) {
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
}

// The entity's box on the page, grown by its own size in case its drawing strays from its box.
PageRect clipOf(const ViewTransform& page, const zk::db::Box2& b) {
    const AcGePoint2d p = page.toPage(AcGePoint3d(b.minX, b.maxY, 0));
    const AcGePoint2d q = page.toPage(AcGePoint3d(b.maxX, b.minY, 0));
    return PageRect{p.x, p.y, q.x, q.y}.expanded(std::max(q.x - p.x, q.y - p.y));
}

// The zoom level of a scale: the power of two at or above it.
int exponentOf(double scale) {
    int exponent = static_cast<int>(std::ceil(std::log2(scale)));
    if (std::ldexp(1.0, exponent) < scale) ++exponent;
    return std::clamp(exponent, -1000, 1000);
}

bool tooLarge(const ViewTransform& page, const zk::db::Box2& b) {
    return !finiteBox(b) || (b.maxX - b.minX) * page.scale() > kMaxKeptPixels ||
           (b.maxY - b.minY) * page.scale() > kMaxKeptPixels;
}

}  // namespace

size_t EntityRecordings::shardOf(const zk::db::Stub* key) {
    return (reinterpret_cast<std::uintptr_t>(key) / alignof(zk::db::Stub)) % kShards;
}

const EntityRecordings::Entry* EntityRecordings::find(const Level& level, const zk::db::Stub* key) const {
    const Shard& shard = m_kept[shardOf(key)];
    const auto it = shard.find(key);
    if (it == shard.end() || it->second[level.slot].level != level.serial) return nullptr;
    return &it->second[level.slot];
}

EntityRecordings::~EntityRecordings() {
    if (m_db != nullptr) m_db->removeObserver(this);
}

size_t EntityRecordings::keptCount() const {
    size_t n = 0;
    for (const Shard& shard : m_kept)
        for (const auto& [key, kept] : shard)
            for (const Level& level : m_levels) n += kept[level.slot].level == level.serial;
    return n;
}

void EntityRecordings::objectModified(AcDbDatabase* db, const AcDbObject* obj) {
    if (db == m_db) forget(obj);
}

void EntityRecordings::objectErased(AcDbDatabase* db, const AcDbObject* obj, bool) {
    if (db == m_db) forget(obj);
}

void EntityRecordings::databaseToBeDestroyed(AcDbDatabase* db) {
    if (db != m_db) return;
    forgetAll();
    m_db = nullptr;
}

void EntityRecordings::forget(const AcDbObject* obj) {
    if (const AcDbEntity* entity = AcDbEntity::cast(obj)) {
        // Entities of blocks show only through block references, which are kept by change count.
        const zk::db::Stub* key = entity->objectId().stub();
        Shard& shard = m_kept[shardOf(key)];
        const auto it = shard.find(key);
        if (it == shard.end()) return;
        for (Level& level : m_levels) {
            const Entry& e = it->second[level.slot];
            if (e.level != level.serial) continue;
            level.deadPaints += e.last - e.first;
            level.livePaints -= e.last - e.first;
        }
        shard.erase(it);
        ++m_generation;
        return;
    }
    // Layers and text styles give entities their looks; blocks (the model space among them)
    // change when entities are added to them.
    if (AcDbSymbolTableRecord::cast(obj) != nullptr && AcDbBlockTableRecord::cast(obj) == nullptr) forgetAll();
}

void EntityRecordings::retire(Level& level) {
    for (auto& chunk : level.chunks) m_retired.push_back(std::move(chunk));
    level.chunks.clear();
}

void EntityRecordings::forgetAll() {
    for (Level& level : m_levels) retire(level);
    m_levels.clear();
    for (Shard& shard : m_kept) {
        m_retiredKept.push_back(std::move(shard));
        shard = Shard();
    }
    ++m_generation;
}

void EntityRecordings::freeRetired() {
    if (m_retired.empty() && m_retiredKept.empty()) return;
    if (m_freeing.joinable()) m_freeing.join();
    m_freeing = std::jthread([chunks = std::move(m_retired), kept = std::move(m_retiredKept)]() mutable {
        chunks.clear();
        kept.clear();
    });
    m_retired.clear();
    m_retiredKept.clear();
}

void EntityRecordings::keep(AcDbDatabase& db) {
    if (&db == m_db) return;
    if (m_db != nullptr) m_db->removeObserver(this);
    forgetAll();
    m_db = &db;
    db.addObserver(this);
}

std::vector<EntityRecordings::Level>::iterator EntityRecordings::levelAt(int exponent) {
    return std::find_if(m_levels.begin(), m_levels.end(), [&](const Level& l) { return l.exponent == exponent; });
}

EntityRecordings::Level* EntityRecordings::neighbourOf(const ViewTransform& view) {
    const int exponent = exponentOf(view.scale());
    auto at = [&](int e) {
        const auto it = levelAt(e);
        return it == m_levels.end() ? nullptr : &*it;
    };
    if (at(exponent) != nullptr) return nullptr;
    // The finer one first: mapped down, its chords and texts keep their detail.
    Level* near = at(exponent + 1);
    if (near == nullptr) near = at(exponent - 1);
    if (near != nullptr) near->lastUse = ++m_uses;
    return near;
}

EntityRecordings::Level& EntityRecordings::levelFor(const ViewTransform& view) {
    const int exponent = exponentOf(view.scale());
    auto it = levelAt(exponent);
    size_t slot = kLevels;  // none taken yet
    if (it != m_levels.end() && it->deadPaints > it->livePaints + kDeadSlack) {
        slot = it->slot;
        retire(*it);
        m_levels.erase(it);
        it = m_levels.end();
    } else if (it == m_levels.end() && m_levels.size() >= kLevels) {
        const auto oldest = std::min_element(m_levels.begin(), m_levels.end(),
                                             [](const Level& a, const Level& b) { return a.lastUse < b.lastUse; });
        slot = oldest->slot;
        retire(*oldest);
        m_levels.erase(oldest);
        it = m_levels.end();
    }
    if (it == m_levels.end()) {
        // The level's page: its origin at the centre of the view that made it, so that its
        // coordinates stay small near where the drawing is looked at. Its slot is the one of the
        // level it replaces, or free.
        for (size_t free = 0; slot == kLevels; ++free)
            if (std::none_of(m_levels.begin(), m_levels.end(), [&](const Level& l) { return l.slot == free; }))
                slot = free;
        const double half = 0.5 / std::ldexp(1.0, exponent);
        const Window& w = view.window();
        const double cx = (w.minX + w.maxX) / 2, cy = (w.minY + w.maxY) / 2;
        m_levels.push_back(Level{exponent, ++m_serials, slot,
                                 ViewTransform(Window{cx - half, cy - half, cx + half, cy + half}, 1, 1), {}});
        it = m_levels.end() - 1;
    }
    it->lastUse = ++m_uses;
    return *it;
}

void EntityRecordings::record(Level& level, const std::vector<AcDbEntity*>& entities, unsigned threads,
                              std::vector<const Entry*>& made) {
    made.assign(entities.size(), nullptr);
    if (entities.empty()) return;
    RecordedPage none;
    const PageWorldDraw like(none, level.page, PageUnits::pixels(), m_db);
    const std::uint64_t changes = m_db->changeCount();
    std::vector<Entry> recorded(entities.size());
    std::vector<std::pair<const zk::db::Stub*, std::uint32_t>> keys(entities.size());  // (entity, shard)
    auto recordOne = [&](PageWorldDraw& draw, std::uint32_t chunk, size_t i) {
        AcDbEntity* entity = entities[i];
        PageWorldDraw::Part& part = *level.chunks[chunk];
        draw.setClip(clipOf(level.page, zk::db::indexedBox(entity->objectId())));
        const auto first = static_cast<std::uint32_t>(part.page.paintCount());
        draw.drawEntity(entity);
        draw.flush();
        const auto last = static_cast<std::uint32_t>(part.page.paintCount());
        recorded[i] = {chunk, first, last, part.page.bounds(first, last), !zk::db::drawsOnAnyThread(entity), changes};
        const zk::db::Stub* key = entity->objectId().stub();
        keys[i] = {key, static_cast<std::uint32_t>(shardOf(key))};
    };
    auto newChunk = [&] {
        level.chunks.push_back(std::make_unique<PageWorldDraw::Part>());
        return static_cast<std::uint32_t>(level.chunks.size() - 1);
    };
    threads = static_cast<unsigned>(std::clamp<size_t>(entities.size() / kEntitiesPerThread, 1, renderThreads(threads)));
    std::vector<size_t> alone;  // entities that only the view's thread may draw
    if (threads > 1) {
        zk::db::prepareForThreads(*m_db);
        const size_t partCount = std::min<size_t>(threads * kPartsPerThread, entities.size());
        const std::uint32_t base = newChunk();
        for (size_t k = 1; k < partCount; ++k) newChunk();
        std::vector<std::vector<size_t>> aloneOf(partCount);
        std::atomic<size_t> next{0};
        onThreads(threads, [&](size_t) {
            for (size_t k; (k = next.fetch_add(1)) < partCount;) {
                const auto chunk = base + static_cast<std::uint32_t>(k);
                PageWorldDraw draw(*level.chunks[chunk], like);
                for (size_t i = entities.size() * k / partCount; i < entities.size() * (k + 1) / partCount; ++i) {
                    if (zk::db::drawsOnAnyThread(entities[i])) recordOne(draw, chunk, i);
                    else aloneOf[k].push_back(i);
                }
            }
        });
        for (const auto& a : aloneOf) alone.insert(alone.end(), a.begin(), a.end());
    } else {
        for (size_t i = 0; i < entities.size(); ++i) alone.push_back(i);
    }
    if (!alone.empty()) {
        const bool tail = !level.chunks.empty() && level.chunks.back()->page.paintCount() < kTailPaints;
        const std::uint32_t chunk = tail ? static_cast<std::uint32_t>(level.chunks.size() - 1) : newChunk();
        PageWorldDraw draw(*level.chunks[chunk], like);
        for (size_t i : alone) recordOne(draw, chunk, i);
    }
    // Kept, each thread filling shards of its own.
    std::vector<std::pair<size_t, size_t>> counts(threads);  // (added, replaced) paints by thread
    onThreads(threads, [&](size_t t) {
        for (size_t i = 0; i < entities.size(); ++i) {
            const auto [key, s] = keys[i];
            if (s % threads != t) continue;
            Entry& slot = m_kept[s][key][level.slot];
            if (slot.level == level.serial) counts[t].second += slot.last - slot.first;
            slot = recorded[i];
            slot.level = level.serial;
            counts[t].first += slot.last - slot.first;
            made[i] = &slot;
        }
    });
    for (const auto& [added, replaced] : counts) {
        level.livePaints += added - replaced;
        level.deadPaints += replaced;
    }
}

void EntityRecordings::makeFrame(AcDbDatabase& db, const ViewTransform& view, ViewFrame& frame, unsigned threads) {
    keep(db);
    freeRetired();
    frameAt(levelFor(view), db, view, frame, threads);
}

void EntityRecordings::makeQuickFrame(AcDbDatabase& db, const ViewTransform& view, ViewFrame& frame, unsigned threads) {
    keep(db);
    freeRetired();
    Level* near = neighbourOf(view);
    frameAt(near != nullptr ? *near : levelFor(view), db, view, frame, threads);
    frame.neighbouring = near != nullptr;
}

void EntityRecordings::frameAt(Level& level, AcDbDatabase& db, const ViewTransform& view, ViewFrame& frame,
                               unsigned threads) {
    frame.clear();
    const std::vector<AcDbObjectId> ids = entitiesInView(db, view.window());
    const std::uint64_t changes = db.changeCount();
    threads = renderThreads(threads);

    // Kept recordings onto the view's page.
    frame.scale = view.scale() / level.page.scale();
    const AcGePoint2d origin = view.toPage(level.page.toWorld(AcGePoint2d(0, 0)));
    frame.dx = origin.x;
    frame.dy = origin.y;
    auto keptSpan = [&](const Entry& e) {
        return ViewFrame::Span{level.chunks[e.chunk].get(), e.first, e.last, true,
                               static_cast<float>(frame.scale * e.bounds.top + frame.dy),
                               static_cast<float>(frame.scale * e.bounds.bottom + frame.dy)};
    };
    auto ownSpan = [](const PageWorldDraw::Part& part, std::uint32_t first, std::uint32_t last) {
        const PageRect b = part.page.bounds(first, last);
        return ViewFrame::Span{&part, first, last, false, static_cast<float>(b.top), static_cast<float>(b.bottom)};
    };
    RecordedPage none;
    const PageWorldDraw like(none, view, PageUnits::pixels(), &db);

    // The entities in view, taken in consecutive ranges on several threads: the spans of those
    // whose recordings are kept, and the dots, drawn for the view. The others wait in their
    // places among them, to be recorded or (too large to keep) drawn for the view.
    struct Waiting {
        size_t at;  // spans of its range before it
        ViewItem item;
        std::optional<std::uint64_t> dot;  // a dot's key (its span is at `at`)
        bool shown = true;                 // a dot not drawn by an earlier range
    };
    const size_t ranges = std::clamp<size_t>(ids.size() / kEntitiesPerThread, 1, threads);
    std::vector<std::vector<ViewFrame::Span>> spansOf(ranges);
    std::vector<std::vector<Waiting>> waitingOf(ranges);
    std::vector<PageWorldDraw::Part*> dotsOf(ranges);
    for (auto& part : dotsOf) part = &frame.newPart();
    const double pixel = 1.0 / view.scale();
    if (ranges > 1) zk::db::prepareForThreads(db);
    onThreads(ranges, [&](size_t r) {
        std::vector<ViewFrame::Span>& spans = spansOf[r];
        spans.reserve(ids.size() / ranges + 1);
        PageWorldDraw dots(*dotsOf[r], like);
        for (size_t i = ids.size() * r / ranges; i < ids.size() * (r + 1) / ranges; ++i) {
            const ViewItem item = viewItem(ids[i], pixel);
            if (item.entity == nullptr) continue;
            if (item.dot) {
                // Drawn once in its range here; once in the view when the ranges are joined.
                const auto first = static_cast<std::uint32_t>(dotsOf[r]->page.paintCount());
                const std::optional<std::uint64_t> key = dots.drawEntityAsDot(item.entity, item.at);
                dots.flush();
                if (!key) continue;
                waitingOf[r].push_back({spans.size(), item, key});
                spans.push_back(ownSpan(*dotsOf[r], first, static_cast<std::uint32_t>(dotsOf[r]->page.paintCount())));
                continue;
            }
            if (!tooLarge(level.page, zk::db::indexedBox(ids[i]))) {
                const Entry* e = find(level, ids[i].stub());
                if (e != nullptr && (!e->byChange || e->changes == changes)) {
                    if (e->last > e->first) spans.push_back(keptSpan(*e));
                    continue;
                }
            }
            waitingOf[r].push_back({spans.size(), item, std::nullopt});
        }
    });

    // A dot is left out where an earlier range drew one of its colour and weight at its pixel.
    std::vector<std::vector<std::uint64_t>> dotsIn(ranges);
    onThreads(ranges, [&](size_t r) {
        for (const Waiting& w : waitingOf[r])
            if (w.dot) dotsIn[r].push_back(*w.dot);
        std::sort(dotsIn[r].begin(), dotsIn[r].end());
    });
    onThreads(ranges, [&](size_t r) {
        for (Waiting& w : waitingOf[r])
            for (size_t earlier = 0; w.dot && earlier < r; ++earlier)
                if (std::binary_search(dotsIn[earlier].begin(), dotsIn[earlier].end(), *w.dot)) w.shown = false;
    });

    std::vector<AcDbEntity*> missing;
    for (const auto& waiting : waitingOf)
        for (const Waiting& w : waiting)
            if (!w.dot && !tooLarge(level.page, zk::db::indexedBox(w.item.entity->objectId())))
                missing.push_back(w.item.entity);
    std::vector<const Entry*> made;
    record(level, missing, threads, made);
    m_recordedLast = missing.size();

    // The spans in drawing order.
    PageWorldDraw::Part& large = frame.newPart();
    PageWorldDraw own(large, like);
    size_t total = 0;
    for (const auto& spans : spansOf) total += spans.size();
    frame.spans.reserve(total + missing.size());
    auto next = made.begin();
    for (size_t r = 0; r < ranges; ++r) {
        const std::vector<ViewFrame::Span>& spans = spansOf[r];
        size_t from = 0;
        for (const Waiting& w : waitingOf[r]) {
            frame.spans.insert(frame.spans.end(), spans.begin() + from, spans.begin() + w.at);
            from = w.at;
            if (w.dot) {
                if (w.shown) frame.spans.push_back(spans[w.at]);
                ++from;
                continue;
            }
            if (!tooLarge(level.page, zk::db::indexedBox(w.item.entity->objectId()))) {
                const Entry& e = **next++;
                if (e.last > e.first) frame.spans.push_back(keptSpan(e));
                continue;
            }
            const auto first = static_cast<std::uint32_t>(large.page.paintCount());
            own.drawEntity(w.item.entity);
            own.flush();
            const auto last = static_cast<std::uint32_t>(large.page.paintCount());
            if (last > first) frame.spans.push_back(ownSpan(large, first, last));
        }
        frame.spans.insert(frame.spans.end(), spans.begin() + from, spans.end());
    }
}

}  // namespace zk::render
