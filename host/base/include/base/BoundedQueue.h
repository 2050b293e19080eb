// A queue between threads that holds at most a given number of items: producers wait for
// room, consumers for an item. Closing it wakes every waiter: pushes fail from then on, and
// pops give nothing, whatever the queue still holds (it is dropped with the queue).
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace zk {

template <class T>
class BoundedQueue {
public:
    explicit BoundedQueue(std::size_t capacity) : m_capacity(capacity > 0 ? capacity : 1) {}
    BoundedQueue(const BoundedQueue&) = delete;
    BoundedQueue& operator=(const BoundedQueue&) = delete;

    // Waits for room; false once the queue is closed, the item then left as it was.
    bool push(T&& item) {
        {
            std::unique_lock lock(m_mutex);
            m_notFull.wait(lock, [&] { return m_closed || m_items.size() < m_capacity; });
            if (m_closed) return false;
            m_items.push_back(std::move(item));
        }
        m_notEmpty.notify_one();
        return true;
    }

    // Waits for an item; nothing once the queue is closed.
    std::optional<T> pop() {
        std::unique_lock lock(m_mutex);
        m_notEmpty.wait(lock, [&] { return m_closed || !m_items.empty(); });
        return take(lock);
    }

    // The first item if there is one, without waiting.
    std::optional<T> tryPop() {
        std::unique_lock lock(m_mutex);
        return take(lock);
    }

    void close() {
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_notFull.notify_all();
        m_notEmpty.notify_all();
    }

private:
    std::optional<T> take(std::unique_lock<std::mutex>& lock) {
        if (m_closed || m_items.empty()) return std::nullopt;
        std::optional<T> item(std::move(m_items.front()));
        m_items.pop_front();
        lock.unlock();
        m_notFull.notify_one();
        return item;
    }

    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_notFull;
    std::condition_variable m_notEmpty;
    std::deque<T> m_items;
    bool m_closed = false;
};

}  // namespace zk
