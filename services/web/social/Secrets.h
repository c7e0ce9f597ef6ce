#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::web {

// Random secrets and what the store keeps of them, on libsodium.
class Secrets {
public:
    static constexpr std::size_t kTokenBytes = 32;

    // `bytes` random bytes as unpadded base64url (43 characters for 32 bytes).
    static std::string Token(std::size_t bytes = kTokenBytes);
    // Lowercase hex of SHA-256: what is stored of a token, code or session cookie.
    static std::string Hash(std::string_view secret);
    // Unpadded base64url of SHA-256, as PKCE's S256 method writes a challenge.
    static std::string Sha256Base64Url(std::string_view text);
    // In time that does not depend on where the texts differ.
    static bool Equal(std::string_view a, std::string_view b);
    // A decimal id of `digits` digits, the first not 0.
    static std::string DecimalId(int digits);
    // A number in [1, 2^31 - 1].
    static long long PositiveInt31();
    // `length` characters from an alphabet people can read back without confusing 0 and O, 1 and I.
    static std::string FriendCode(std::size_t length);
};

}  // namespace qv::web
