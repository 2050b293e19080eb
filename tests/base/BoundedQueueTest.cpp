// The queue between pipeline threads: items come out in order, a full queue holds its producer
// back, and closing wakes a waiting consumer and refuses further items without taking them.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "base/BoundedQueue.h"

TEST(BoundedQueue, PassesItemsInOrderAcrossThreadsWithinItsCapacity) {
    zk::BoundedQueue<int> queue(2);
    std::atomic<int> pushed{0};
    std::thread producer([&] {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_TRUE(queue.push(int(i)));
            ++pushed;
        }
    });
    std::vector<int> got;
    for (int i = 0; i < 1000; ++i) {
        auto item = queue.pop();
        ASSERT_TRUE(item);
        EXPECT_LE(pushed.load() - i, 3);  // two queued, one on its way in
        got.push_back(*item);
    }
    producer.join();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(got[i], i);
    EXPECT_FALSE(queue.tryPop());
}

TEST(BoundedQueue, ClosingWakesWaitersAndRefusesItems) {
    zk::BoundedQueue<std::unique_ptr<int>> queue(1);
    std::thread consumer([&] { EXPECT_FALSE(queue.pop()); });
    queue.close();
    consumer.join();

    auto item = std::make_unique<int>(7);
    EXPECT_FALSE(queue.push(std::move(item)));
    ASSERT_TRUE(item);  // NOLINT(bugprone-use-after-move): a refused item stays with the caller
    EXPECT_EQ(*item, 7);
}

TEST(BoundedQueue, ClosingWakesAProducerWaitingForRoom) {
    zk::BoundedQueue<int> queue(1);
    ASSERT_TRUE(queue.push(1));
    std::thread producer([&] { EXPECT_FALSE(queue.push(2)); });
    queue.close();
    producer.join();
    EXPECT_FALSE(queue.pop());  // what it held is dropped with it
}
