/*
 * Checks the shape of PKCE challenges and verifiers, and whether a verifier hashes to a given
 * challenge.
 */
#include "web/social/Pkce.h"

#include <algorithm>

#include "web/social/Secrets.h"

namespace qv::web {
namespace {

bool Base64UrlCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool Unreserved(char c) { return Base64UrlCharacter(c) || c == '.' || c == '~'; }

}  // namespace

bool Pkce::ValidChallenge(std::string_view challenge) {
    // SHA-256 gives 256 bits; at 6 bits a character that is 43 characters without padding.
    return challenge.size() == 43 && std::ranges::all_of(challenge, Base64UrlCharacter);
}

bool Pkce::ValidVerifier(std::string_view verifier) {
    return verifier.size() >= 43 && verifier.size() <= 128 && std::ranges::all_of(verifier, Unreserved);
}

bool Pkce::Matches(std::string_view verifier, std::string_view challenge) {
    // The shape is tested first, so a malformed verifier is refused without being hashed.
    return ValidVerifier(verifier) && Secrets::Equal(Secrets::Sha256Base64Url(verifier), challenge);
}

}  // namespace qv::web
