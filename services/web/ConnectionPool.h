/*
 * Shares a bounded set of connections between threads. Borrow hands out a Lease that owns its
 * connection, and the Lease's destructor puts it back and wakes one waiting borrower. One mutex
 * guards the idle list and the opened count. The pool must outlive its leases, which hold a
 * reference to it.
 */
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace qv::web {

// Lends out database connections, one request at a time each, opening them as they are first needed up to a
// bound; a borrower past the bound waits for one to come back.
template <typename Connection>
class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        ~Lease() {
            if (connection_) pool_.Return(std::move(connection_));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Connection& operator*() const { return *connection_; }
        Connection* operator->() const { return connection_.get(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
    };

    ConnectionPool(int capacity, Opener open) : capacity_(capacity < 1 ? 1 : capacity), open_(std::move(open)) {}

    Lease Borrow() {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [this] { return !idle_.empty() || opened_ < capacity_; });
        if (!idle_.empty()) {
            std::unique_ptr<Connection> connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        // Takes the place before unlocking, so other borrowers count this connection against the
        // bound while it is still being opened. The opener runs without the lock, so a slow open
        // does not block returns.
        ++opened_;
        lock.unlock();
        try {
            return Lease(*this, open_());
        } catch (...) {
            const std::scoped_lock relock(mutex_);
            // A failed open gives its place back and wakes a waiter, which may now open one
            // itself.
            --opened_;
            returned_.notify_one();
            throw;
        }
    }

private:
    void Return(std::unique_ptr<Connection> connection) {
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(connection));
        returned_.notify_one();
    }

    const int capacity_;
    const Opener open_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    int opened_ = 0;
};

}  // namespace qv::web
