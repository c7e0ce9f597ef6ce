/*
 * Makes random tokens, ids and codes, and hashes and compares secrets, all through libsodium. The
 * functions that draw random values or hash call Ready first, so callers need no setup of their
 * own. Hash gives the hex form used as a key in the store, Sha256Base64Url the form a PKCE
 * challenge has.
 */
#include "web/social/Secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace qv::web {
namespace {

// sodium_init is safe to call again and from many threads; it must run before any other call.
void Ready() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string Base64Url(const unsigned char* bytes, std::size_t length) {
    constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The encoded length counts the terminating zero: 32 bytes need 44 places and leave 43
    // characters once it is dropped.
    std::string text(sodium_base64_encoded_len(length, kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, length, kVariant);
    text.pop_back();  // the terminating zero
    return text;
}

}  // namespace

std::string Secrets::Token(std::size_t bytes) {
    Ready();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Base64Url(random.data(), random.size());
}

// Unsalted, so the same secret always gives the same 64 hex characters and can be looked up by
// them.
std::string Secrets::Hash(std::string_view secret) {
    Ready();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

std::string Secrets::Sha256Base64Url(std::string_view text) {
    Ready();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return Base64Url(digest, sizeof digest);
}

bool Secrets::Equal(std::string_view a, std::string_view b) {
    // The lengths of tokens are public; only their content must not leak.
    if (a.size() != b.size()) return false;
    // sodium_memcmp takes the same time wherever the first difference lies; it needs equal
    // lengths, which the test above ensures.
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Secrets::DecimalId(int digits) {
    Ready();
    std::string id;
    for (int i = 0; i < digits; ++i) {
        // The first digit is 1 to 9, so the id has no leading zero and keeps its length when read
        // as a number.
        id.push_back(static_cast<char>('0' + (i == 0 ? 1 + randombytes_uniform(9) : randombytes_uniform(10))));
    }
    return id;
}

long long Secrets::PositiveInt31() {
    Ready();
    // The draw is 0 to 2147483646, so the result is 1 to 2147483647: never zero, and it fits a
    // signed 32-bit integer.
    return 1 + static_cast<long long>(randombytes_uniform(0x7FFFFFFFu));
}

std::string Secrets::FriendCode(std::size_t length) {
    Ready();
    // I, O, 0 and 1 are left out as easily confused. The 32 characters left give 5 bits each, so a
    // length of 8 would give 40 bits.
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    for (std::size_t i = 0; i < length; ++i) {
        code.push_back(kAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kAlphabet.size()))]);
    }
    return code;
}

}  // namespace qv::web
