#pragma once

#include <string_view>

#include "common/TokenBucketLimiter.h"
#include "web/ServiceSettings.h"

namespace qv::web {

// Password guesses held back per account (so one account cannot be guessed at from many addresses) and per
// address (so one address cannot try many accounts). Every attempt pays, right or wrong, before the password
// is looked at.
class LoginLimiter {
public:
    explicit LoginLimiter(const ServiceSettings& settings)
        : accounts_(settings.loginRateAccount, settings.loginBurstAccount),
          addresses_(settings.loginRateAddress, settings.loginBurstAddress) {}

    bool Allow(std::string_view username, std::string_view peer) {
        const bool address = addresses_.Allow(peer);
        const bool account = accounts_.Allow(username);
        return address && account;
    }
    bool AllowAddress(std::string_view peer) { return addresses_.Allow(peer); }

private:
    TokenBucketLimiter accounts_;
    TokenBucketLimiter addresses_;
};

}  // namespace qv::web
