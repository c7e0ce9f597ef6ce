/*
 * Checks and normalises sign-up data, creates the account record and later checks passwords
 * against it. Creating and checking both pass the name through Username first, so Ann and ann lead
 * to the same stored key. Both also ask the limiter in the shared context before a password is
 * hashed or verified.
 */
#include "web/social/Accounts.h"

#include "web/BoardTextCleaner.h"
#include "web/social/PasswordHasher.h"
#include "web/social/Secrets.h"

namespace qv::web {
namespace {

constexpr int kIdDigits = 16;
constexpr std::size_t kFriendCodeLength = 8;
constexpr int kCreateAttempts = 4;

}  // namespace

// The length is tested on the typed bytes, and lowering keeps it unchanged. Ann.Lee gives ann.lee,
// while a space or a non-ASCII letter empties the whole result instead of being dropped.
std::string Accounts::Username(std::string_view typed) {
    if (typed.size() < kMinUsername || typed.size() > kMaxUsername) return {};
    std::string username;
    for (const char c : typed) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        const bool allowed = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '.' ||
                             lower == '_' || lower == '-';
        if (!allowed) return {};
        username.push_back(lower);
    }
    return username;
}

Accounts::Created Accounts::Create(const SignUp& form, std::string_view peer) {
    const std::string username = Username(form.username);
    if (username.empty()) return {.error = "A username has 3 to 32 letters, digits, dots, dashes or underscores."};
    if (form.name.size() > kMaxNameBytes || form.firstName.size() > kMaxNameBytes) {
        return {.error = "That name is too long."};
    }
    const std::string name = BoardTextCleaner::Name(form.name);
    if (name.empty()) return {.error = "Please give a name."};
    std::string firstName = BoardTextCleaner::Name(form.firstName);
    // Falls back to the first word of the cleaned name: Ann Lee gives Ann. Without a space, find
    // returns npos and the whole name is used.
    if (firstName.empty()) firstName = name.substr(0, name.find(' '));
    if (form.password.size() < kMinPassword || form.password.size() > kMaxPassword) {
        return {.error = "A password has 8 to 128 characters."};
    }
    // Comes after the form checks, so a mistyped form does not reach the limiter, and before the
    // username lookup, so lookups are limited too.
    if (!context_.logins.AllowAddress(peer)) return {.error = "Too many attempts; please wait a minute.", .held = true};
    if (context_.store.FindAccountByUsername(username)) return {.error = "That username is taken."};
    Account account{.username = username,
                    .name = name,
                    .firstName = firstName,
                    .passwordHash = PasswordHasher::Hash(form.password),
                    .createdAt = context_.clock()};
    // An id or friend code drawn twice is drawn again; a username taken meanwhile is reported.
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        account.id = Secrets::DecimalId(kIdDigits);
        account.friendCode = Secrets::FriendCode(kFriendCodeLength);
        if (context_.store.CreateAccount(account)) return {.account = account};
        if (context_.store.FindAccountByUsername(username)) return {.error = "That username is taken."};
    }
    return {.error = "The account could not be made; please try again."};
}

Accounts::Checked Accounts::Authenticate(std::string_view username, std::string_view password, std::string_view peer) {
    const std::string key = Username(username);
    // A name that breaks the rules is still limited, under at most its first 32 bytes, so the
    // limiter's key stays short.
    if (!context_.logins.Allow(key.empty() ? std::string(username.substr(0, kMaxUsername)) : key, peer)) {
        return {.result = Check::held};
    }
    const std::optional<Account> account = key.empty() ? std::nullopt : context_.store.FindAccountByUsername(key);
    // An unknown user is verified against a decoy hash, so the answer takes similar work whether
    // or not the name exists. The length test spares hashing a huge password.
    const bool matches = password.size() <= kMaxPassword &&
                         PasswordHasher::Verify(password, account ? account->passwordHash : PasswordHasher::Decoy());
    if (!account || !matches) return {.result = Check::wrong};
    return {.result = Check::ok, .account = account};
}

}  // namespace qv::web
