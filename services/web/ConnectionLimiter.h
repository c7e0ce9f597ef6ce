#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace qv::web {

// Open connections, counted per peer address and in all, so that no address (or flood of them) can take every
// socket and thread the others need. A connection is admitted at accept or closed there at once.
class ConnectionLimiter {
public:
    ConnectionLimiter(std::size_t maxTotal, std::size_t maxPerAddress)
        : maxTotal_(maxTotal), maxPerAddress_(maxPerAddress) {}

    // Held for as long as the connection is open; nothing when a bound is reached.
    using Ticket = std::shared_ptr<void>;
    Ticket Admit(const std::string& address);

    std::size_t Open() const;

private:
    void Release(const std::string& address);

    const std::size_t maxTotal_;
    const std::size_t maxPerAddress_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> perAddress_;
    std::size_t total_ = 0;
};

}  // namespace qv::web
