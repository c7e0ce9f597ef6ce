#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "web/social/SocialContext.h"

namespace qv::web {

// Making accounts and checking passwords, for the pages and the token endpoint's password grant alike.
class Accounts {
public:
    static constexpr std::size_t kMinUsername = 3;
    static constexpr std::size_t kMaxUsername = 32;
    static constexpr std::size_t kMinPassword = 8;
    static constexpr std::size_t kMaxPassword = 128;
    static constexpr std::size_t kMaxNameBytes = 128;

    explicit Accounts(SocialContext& context) : context_(context) {}

    struct SignUp {
        std::string username;
        std::string name;
        std::string firstName;
        std::string password;
    };
    struct Created {
        std::optional<Account> account;
        // Why there is none, in words for the page.
        std::string error;
    };
    Created Create(const SignUp& form);

    enum class Check { ok, wrong, held };
    struct Checked {
        Check result = Check::wrong;
        std::optional<Account> account;
    };
    Checked Authenticate(std::string_view username, std::string_view password, std::string_view peer);

    // Lower case; empty when it breaks the rules.
    static std::string Username(std::string_view typed);

private:
    SocialContext& context_;
};

}  // namespace qv::web
