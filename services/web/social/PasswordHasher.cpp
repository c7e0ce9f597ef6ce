#include "web/social/PasswordHasher.h"

#include <sodium.h>

#include <semaphore>
#include <stdexcept>

namespace qv::web {
namespace {

std::counting_semaphore<PasswordHasher::kAtOnce>& Turns() {
    static std::counting_semaphore<PasswordHasher::kAtOnce> turns(PasswordHasher::kAtOnce);
    return turns;
}

// One of the kAtOnce turns, for the time of one hash.
class Turn {
public:
    Turn() { Turns().acquire(); }
    ~Turn() { Turns().release(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
};

}  // namespace

std::string PasswordHasher::Hash(std::string_view password) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    char stored[crypto_pwhash_STRBYTES];
    const Turn turn;
    if (crypto_pwhash_str_alg(stored, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("argon2id: out of memory");
    }
    return stored;
}

bool PasswordHasher::Verify(std::string_view password, const std::string& stored) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    const Turn turn;
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

const std::string& PasswordHasher::Decoy() {
    static const std::string decoy = Hash("no such account");
    return decoy;
}

}  // namespace qv::web
