#pragma once

#include <string_view>

namespace qv::web {

// Proof Key for Code Exchange (RFC 7636), S256 only: the plain method would show the verifier to whoever saw
// the authorization request.
struct Pkce {
    // A challenge as S256 makes it: 43 base64url characters.
    static bool ValidChallenge(std::string_view challenge);
    // 43 to 128 unreserved characters.
    static bool ValidVerifier(std::string_view verifier);
    static bool Matches(std::string_view verifier, std::string_view challenge);
};

}  // namespace qv::web
