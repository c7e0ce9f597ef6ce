/*
 * Creates token pairs and recognises the access token a request carries. Both directions go
 * through the same hash: issuing stores the hashes, and checking hashes the presented token to
 * look it up, so the plain tokens appear only in the reply.
 */
#include "web/social/TokenIssuer.h"

#include "web/social/Secrets.h"

namespace qv::web {

nlohmann::json TokenIssuer::Issue(const std::string& userId, const std::string& family) {
    const std::string access = Secrets::Token();
    const std::string refresh = Secrets::Token();
    // One reading dates both tokens: at 1000 the access token expires at 4600 and the refresh
    // token at 2593000.
    const std::int64_t now = context_.clock();
    context_.store.StoreGrant({.accessHash = Secrets::Hash(access),
                               .refreshHash = Secrets::Hash(refresh),
                               .userId = userId,
                               .family = family,
                               .accessExpiresAt = now + kAccessSeconds,
                               .refreshExpiresAt = now + kRefreshSeconds},
                              now);
    return {{"access_token", access},
            {"token_type", "Bearer"},
            {"expires_in", kAccessSeconds},
            {"refresh_token", refresh},
            {"user_id", userId}};
}

std::optional<std::string> TokenIssuer::Bearer(const HttpRequest& request) {
    const std::string_view header = request.Header("Authorization").value_or("");
    constexpr std::string_view kScheme = "bearer ";
    // The scheme matches in any letter case, and at least one character must follow its space:
    // "Bearer " alone gives no user.
    if (header.size() <= kScheme.size() || !EqualsNoCase(header.substr(0, kScheme.size()), kScheme)) {
        return std::nullopt;
    }
    const std::string_view token = header.substr(kScheme.size());
    // Overlong tokens are turned away before any hashing or store lookup.
    if (token.size() > 128) return std::nullopt;
    return context_.store.FindAccessToken(Secrets::Hash(token), context_.clock());
}

}  // namespace qv::web
