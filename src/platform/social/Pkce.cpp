/*
 * Makes PKCE verifier and challenge pairs, and random text for other one-time values. Make feeds
 * RandomText's output to ChallengeOf; both initialise libsodium first and turn their bytes into
 * text through Base64Url.
 */
#include "platform/social/Pkce.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace qv {

namespace {
// 32 bytes give the 43-character verifier RFC 7636 recommends.
constexpr std::size_t kVerifierBytes = 32;

std::string Base64Url(const unsigned char* bytes, std::size_t size) {
    constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The library's length counts the terminating zero, so 32 bytes ask for 44 characters and the
    // resize below leaves 43.
    std::string text(sodium_base64_encoded_len(size, kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, kVariant);
    text.resize(text.find('\0'));
    return text;
}

void EnsureSodium() {
    // sodium_init returns 1 when the library is already set up, so repeated calls pass; a negative
    // value means failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}
}  // namespace

Pkce Pkce::Make() {
    Pkce pkce;
    pkce.verifier = RandomText(kVerifierBytes);
    pkce.challenge = ChallengeOf(pkce.verifier);
    return pkce;
}

std::string Pkce::ChallengeOf(std::string_view verifier) {
    EnsureSodium();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size());
    return Base64Url(digest, sizeof digest);
}

std::string Pkce::RandomText(std::size_t byteCount) {
    EnsureSodium();
    std::vector<unsigned char> bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    return Base64Url(bytes.data(), bytes.size());
}

}  // namespace qv
