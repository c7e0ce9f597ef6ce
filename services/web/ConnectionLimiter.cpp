/*
 * Counts connections under one mutex and gives each admitted one a ticket whose deleter gives its
 * place back when the last copy goes.
 */
#include "web/ConnectionLimiter.h"

namespace qv::web {

ConnectionLimiter::Ticket ConnectionLimiter::Admit(const std::string& address) {
    {
        const std::scoped_lock lock(mutex_);
        std::size_t& count = perAddress_[address];
        if (total_ >= maxTotal_ || count >= maxPerAddress_) {
            // Looking the address up created an entry at 0; removing it keeps refused addresses
            // from growing the map.
            if (count == 0) perAddress_.erase(address);
            return nullptr;
        }
        ++count;
        ++total_;
    }
    // The limiter outlives every connection: the server that owns it waits for them all.
    return Ticket(this, [this, address](void*) { Release(address); });
}

void ConnectionLimiter::Release(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    --total_;
    const auto found = perAddress_.find(address);
    if (--found->second == 0) perAddress_.erase(found);
}

std::size_t ConnectionLimiter::Open() const {
    const std::scoped_lock lock(mutex_);
    return total_;
}

}  // namespace qv::web
