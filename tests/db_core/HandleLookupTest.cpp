// Handles map to object slots through an array or a hash table; drawings give handles in
// every pattern: consecutive, strided, sparse, descending, some far ahead of the rest. Every handle must find its own slot again after the
// table has grown, and a handle never given must find none.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <unordered_set>
#include <vector>

#include "db/AcDbDatabase.h"
#include "db/DbStub.h"
#include "db/HostClasses.h"

TEST(HandleLookup, EveryPatternFindsItsSlotsAndNoOthers) {
    zk::db::registerHostClasses();
    std::mt19937_64 rng(7);
    const std::pair<const char*, std::function<std::uint64_t(std::uint64_t)>> patterns[] = {
        {"consecutive", [](std::uint64_t i) { return 0x100 + i; }},
        {"multiples of 8", [](std::uint64_t i) { return 8 * (i + 1); }},
        {"multiples of 2^20", [](std::uint64_t i) { return (i + 1) << 20; }},
        {"descending", [](std::uint64_t i) { return 1'000'000 - i; }},
        {"runs far apart", [](std::uint64_t i) { return 1 + (i % 16) + (i / 16) * 0x10000; }},
        {"random", [&rng](std::uint64_t) { return rng() | 1; }},
        // Hashed first, then covered by the direct array as the handles below them come.
        {"ahead of the rest", [](std::uint64_t i) { return i < 500 ? 19000 + i : i - 499; }},
    };
    for (const auto& [name, handleAt] : patterns) {
        SCOPED_TRACE(name);
        AcDbDatabase db(false);
        std::vector<std::pair<std::uint64_t, zk::db::Stub*>> made;
        std::unordered_set<std::uint64_t> given;
        for (std::uint64_t i = 0; i < 20000; ++i) {
            const std::uint64_t h = handleAt(i);
            if (!given.insert(h).second) continue;
            AcDbObjectId id;
            ASSERT_EQ(db.getAcDbObjectId(id, true, AcDbHandle(h)), Acad::eOk);
            made.emplace_back(h, id.stub());
        }
        for (const auto& [h, stub] : made) {
            AcDbObjectId id;
            ASSERT_EQ(db.getAcDbObjectId(id, false, AcDbHandle(h)), Acad::eOk) << std::hex << h;
            ASSERT_EQ(id.stub(), stub) << std::hex << h;
            EXPECT_EQ(stub->handle, h);
        }
        for (std::uint64_t probe : {std::uint64_t{3}, std::uint64_t{0xFFFF'FFFF'FFFF}, handleAt(20000) + 2}) {
            if (given.count(probe)) continue;
            AcDbObjectId id;
            EXPECT_EQ(db.getAcDbObjectId(id, false, AcDbHandle(probe)), Acad::eUnknownHandle) << std::hex << probe;
        }
    }
}
