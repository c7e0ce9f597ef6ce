#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Proof Key for Code Exchange (RFC 7636, S256 only): the verifier stays in the game, its challenge goes to the
// authorization page, and the token endpoint checks one against the other.
struct Pkce {
    std::string verifier;
    std::string challenge;

    static Pkce Make();
    // BASE64URL(SHA256(verifier)) without padding.
    static std::string ChallengeOf(std::string_view verifier);
    // byteCount random bytes from the system's source, as unpadded base64url text.
    static std::string RandomText(std::size_t byteCount);
};

}  // namespace qv
