/*
 * Turns passwords into self-describing argon2id strings and checks passwords against them,
 * starting libsodium before each use.
 */
#include "web/social/PasswordHasher.h"

#include <sodium.h>

#include <stdexcept>

namespace qv::web {

std::string PasswordHasher::Hash(std::string_view password) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(stored, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("argon2id: out of memory");
    }
    return stored;
}

bool PasswordHasher::Verify(std::string_view password, const std::string& stored) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

const std::string& PasswordHasher::Decoy() {
    // Made on the first call, which therefore costs a full hash more, and then shared by all
    // threads. If Hash throws, the next call tries again.
    static const std::string decoy = Hash("no such account");
    return decoy;
}

}  // namespace qv::web
