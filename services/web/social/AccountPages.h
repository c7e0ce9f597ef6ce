#pragma once

#include <string>
#include <string_view>

#include "web/HttpReply.h"
#include "web/HttpRequest.h"
#include "web/Router.h"
#include "web/social/Accounts.h"
#include "web/social/SocialContext.h"

namespace qv::web {

// The pages a person uses in the browser: log in, sign up, the account (avatar, friends, invitations, videos),
// the friend link and log out. Every form is a POST with the session's CSRF token; every answer to a form
// is a page or a 303 to one.
class AccountPages {
public:
    explicit AccountPages(SocialContext& context) : context_(context), accounts_(context) {}

    std::vector<Route> Routes();

    // The login page, which goes on to `continueTo` (a path of this service) once logged in.
    static void ShowLogin(HttpReply& reply, const Session& session, std::string_view continueTo,
                          std::string_view error = {}, std::string_view username = {}, int status = 200);
    // `continueTo` when it is a path of this service, else the account page: never another site.
    static std::string SafeContinue(std::optional<std::string_view> continueTo);

private:
    void LoginForm(const HttpRequest& request, HttpReply& reply);
    void LogIn(const HttpRequest& request, HttpReply& reply);
    void SignUpForm(const HttpRequest& request, HttpReply& reply);
    void SignUp(const HttpRequest& request, HttpReply& reply);
    void Account(const HttpRequest& request, HttpReply& reply);
    void UploadAvatar(const HttpRequest& request, HttpReply& reply);
    void AddFriend(const HttpRequest& request, HttpReply& reply);
    void FriendLink(const HttpRequest& request, HttpReply& reply);
    void LogOut(const HttpRequest& request, HttpReply& reply);

    static void ShowSignUp(HttpReply& reply, const Session& session, std::string_view continueTo,
                           std::string_view error, const Accounts::SignUp& typed, int status);
    void ShowAccount(HttpReply& reply, const qv::web::Account& account, const Session& session, std::string_view notice,
                     int status = 200);
    // The logged-in session, or nothing with the reply sent on to the login page.
    std::optional<Session> LoggedIn(const HttpRequest& request, HttpReply& reply, std::string_view continueTo);

    SocialContext& context_;
    Accounts accounts_;
};

// A 303 to `location`, as forms are answered.
void SeeOther(HttpReply& reply, std::string_view location);
// A page with one message, for refusals met in the browser.
void ShowMessage(HttpReply& reply, int status, std::string_view title, std::string_view message);

}  // namespace qv::web
