#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "web/HttpRequest.h"
#include "web/social/SocialContext.h"

namespace qv::web {

// Access and refresh tokens: random, handed out once, kept as hashes with their expiry.
class TokenIssuer {
public:
    static constexpr std::int64_t kAccessSeconds = 3600;
    static constexpr std::int64_t kRefreshSeconds = 30 * 24 * 3600;

    explicit TokenIssuer(SocialContext& context) : context_(context) {}

    // A new pair for `userId`, as the token endpoint's JSON reply.
    nlohmann::json Issue(const std::string& userId, const std::string& family);
    // The user of the request's "Authorization: Bearer" token when it is one that has not expired.
    std::optional<std::string> Bearer(const HttpRequest& request);

private:
    SocialContext& context_;
};

}  // namespace qv::web
