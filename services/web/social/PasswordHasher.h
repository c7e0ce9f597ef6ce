#pragma once

#include <string>
#include <string_view>

namespace qv::web {

// argon2id through libsodium's crypto_pwhash, at its interactive limits; the stored text names the algorithm,
// its parameters and the salt, so stronger limits later still verify old hashes.
class PasswordHasher {
public:
    // Throws std::runtime_error when memory for the hash cannot be had.
    static std::string Hash(std::string_view password);
    // Constant time in the password's content.
    static bool Verify(std::string_view password, const std::string& stored);
    // Something to verify against when there is no such account, so a missing one takes as long as a wrong
    // password and the answer's timing does not tell which usernames exist.
    static const std::string& Decoy();
};

}  // namespace qv::web
