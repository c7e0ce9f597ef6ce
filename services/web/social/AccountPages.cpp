/*
 * Answers the browser's account requests with HTML built on the server or with a redirect. Routes
 * ties the paths to handlers: GET handlers draw pages, while POST handlers want a session, a
 * readable body and a matching CSRF token before they touch account data. A refused form is
 * usually drawn again with the reason and an error status; an accepted one ends in a 303, so
 * reloading the page that follows does not post twice. Sessions, store and clock come from the
 * shared context, and password work goes through the Accounts member.
 */
#include "web/social/AccountPages.h"

#include <algorithm>

#include "web/FormBody.h"
#include "web/social/AvatarPicture.h"
#include "web/social/HtmlPage.h"
#include "web/social/MultipartBody.h"
#include "web/social/UrlText.h"

namespace qv::web {
namespace {

// A longer path falls back to the account page, which bounds what the hidden field and the
// redirect after login have to carry.
constexpr std::size_t kMaxContinueBytes = 2048;
constexpr int kListedInvitations = 20;
constexpr int kListedVideos = 10;
constexpr std::string_view kAccountPath = "/account";

// A missing field reads as an empty string, the same as one left blank, so the handlers have a
// single case to refuse.
std::string Field(const FormBody& form, std::string_view name) { return std::string(form.Field(name).value_or("")); }

// An empty error yields no markup, so the form pages can call this on a first visit as well as
// after a refusal. The text is escaped here; callers pass it plain.
std::string ErrorBox(std::string_view error) {
    return error.empty() ? "" : "<p class=\"error\">" + HtmlPage::Escape(error) + "</p>";
}

// Only `value` is escaped, because it can hold what a person typed. The other arguments go into
// the markup as they are and must be literals from this code. `name` doubles as the id that the
// label points to, so it has to be unique on the page.
std::string TextInput(std::string_view label, std::string_view name, std::string_view value, std::string_view type,
                      std::string_view autocomplete) {
    return "<label for=\"" + std::string(name) + "\">" + std::string(label) + "</label><input type=\"" +
           std::string(type) + "\" id=\"" + std::string(name) + "\" name=\"" + std::string(name) + "\" value=\"" +
           HtmlPage::Escape(value) + "\" autocomplete=\"" + std::string(autocomplete) + "\">";
}

// `fields` is finished markup, normally made with HtmlPage::Hidden, and like `label` it is not
// escaped here. The token is added for every button, since the handlers behind these actions
// refuse a post without it.
std::string PostButton(std::string_view action, const Session& session, std::string_view fields, std::string_view label,
                       bool inline_ = true) {
    return "<form method=\"post\" action=\"" + HtmlPage::Escape(action) + "\"" + (inline_ ? " class=\"inline\"" : "") +
           ">" + HtmlPage::Hidden("csrf", session.csrf) + std::string(fields) + "<button>" + std::string(label) +
           "</button></form>";
}

}  // namespace

// A 303 makes the browser fetch `location` with GET, so a posted form turns into a plain page
// view. Body and type are reset, but Set-Cookie is left alone, which matters because a login or
// logout adds its cookie before calling this.
void SeeOther(HttpReply& reply, std::string_view location) {
    reply.status = 303;
    reply.contentType = "text/plain; charset=utf-8";
    reply.body.clear();
    reply.SetHeader("Location", location);
    reply.SetHeader("Cache-Control", "no-store");
}

// Title and message are escaped here, so callers hand over plain text; ready markup would show up
// with its tags.
void ShowMessage(HttpReply& reply, int status, std::string_view title, std::string_view message) {
    HtmlPage(title)
        .Add("<h1>" + HtmlPage::Escape(title) + "</h1><p>" + HtmlPage::Escape(message) + "</p>")
        .Send(reply, status);
}

// The handlers capture `this`, so this object must outlive whatever holds the routes. The avatar
// and friend link routes differ from the defaults and are adjusted before they are moved into the
// list.
std::vector<Route> AccountPages::Routes() {
    const auto route = [this](const char* method, const char* path,
                              void (AccountPages::*handler)(const HttpRequest&, HttpReply&)) {
        return Route{
            .method = method, .path = path, .handler = [this, handler](const HttpRequest& request, HttpReply& reply) {
                (this->*handler)(request, reply);
            }};
    };
    std::vector<Route> routes = {
        route("GET", "/login", &AccountPages::LoginForm),   route("POST", "/login", &AccountPages::LogIn),
        route("GET", "/signup", &AccountPages::SignUpForm), route("POST", "/signup", &AccountPages::SignUp),
        route("GET", "/account", &AccountPages::Account),   route("POST", "/account/friends", &AccountPages::AddFriend),
        route("POST", "/logout", &AccountPages::LogOut),
    };
    Route avatar = route("POST", "/account/avatar", &AccountPages::UploadAvatar);
    // The picture and the form's few other fields.
    avatar.maxBodyBytes = AvatarPicture::kMaxUploadBytes + 16 * 1024;
    // The upload form is sent as multipart, which UploadAvatar parses with MultipartBody, while
    // the other forms here go through FormBody. The limit above comes to 2 MiB plus 16 KiB,
    // 2113536 bytes, so a picture of exactly the permitted size still fits beside the token and
    // part headers.
    avatar.bodyTypes = {Route::kMultipartType};
    routes.push_back(std::move(avatar));
    Route friendLink = route("GET", "/friend/", &AccountPages::FriendLink);
    // The code follows the path, so the route matches by its start: for /friend/ABCD the handler
    // cuts out ABCD.
    friendLink.prefix = true;
    routes.push_back(std::move(friendLink));
    return routes;
}

// Used on the query of the GET pages and again on the posted hidden field, since either can hold
// anything. For example /v/12 is kept, while a missing value, v/12, //host/x and a path of 2049
// bytes all give /account.
std::string AccountPages::SafeContinue(std::optional<std::string_view> continueTo) {
    const std::string_view path = continueTo.value_or("");
    // Two leading slashes would make the browser read a host name, and browsers treat a backslash
    // like a slash, so both are refused. The character test also drops spaces and line breaks,
    // which must not reach the Location header, and bytes from 0x80 up: they are negative where
    // char is signed and above 0x7F where it is not.
    const bool local = path.starts_with('/') && !path.starts_with("//") && path.size() <= kMaxContinueBytes &&
                       std::ranges::all_of(path, [](char c) { return c > ' ' && c < '\x7F' && c != '\\'; });
    return local ? std::string(path) : std::string(kAccountPath);
}

// The session's token goes into the form, and LogIn compares it with the session found by the
// cookie. `continueTo` is put in the hidden field and, URL-encoded, in the sign-up link, so the
// destination survives a switch between the two pages. It is not checked here; the handlers pass
// it through SafeContinue first. After a refusal the username is filled in again, the password is
// not.
void AccountPages::ShowLogin(HttpReply& reply, const Session& session, std::string_view continueTo,
                             std::string_view error, std::string_view username, int status) {
    const std::string signUp = "/signup?continue=" + UrlText::Encode(continueTo);
    HtmlPage("Log in")
        .Add("<h1>Log in to Quorvex</h1>" + ErrorBox(error) + "<form method=\"post\" action=\"/login\">" +
             HtmlPage::Hidden("csrf", session.csrf) + HtmlPage::Hidden("continue", continueTo) +
             TextInput("Username", "username", username, "text", "username") +
             TextInput("Password", "password", "", "password", "current-password") +
             "<button>Log in</button></form><p class=\"note\">No account yet? <a href=\"" + HtmlPage::Escape(signUp) +
             "\">Sign up</a></p>")
        .Send(reply, status);
}

// Mirrors ShowLogin, with the link going the other way. The typed names come back after a refusal,
// but typed.password is left out of the page. The 8 in the label is plain text and has to follow
// Accounts::kMinPassword by hand.
void AccountPages::ShowSignUp(HttpReply& reply, const Session& session, std::string_view continueTo,
                              std::string_view error, const Accounts::SignUp& typed, int status) {
    const std::string logIn = "/login?continue=" + UrlText::Encode(continueTo);
    HtmlPage("Sign up")
        .Add("<h1>Make a Quorvex account</h1>" + ErrorBox(error) + "<form method=\"post\" action=\"/signup\">" +
             HtmlPage::Hidden("csrf", session.csrf) + HtmlPage::Hidden("continue", continueTo) +
             TextInput("Username", "username", typed.username, "text", "username") +
             TextInput("Name (shown to friends)", "name", typed.name, "text", "name") +
             TextInput("First name", "first_name", typed.firstName, "text", "given-name") +
             TextInput("Password (8 characters or more)", "password", "", "password", "new-password") +
             "<button>Sign up</button></form><p class=\"note\">Have an account? <a href=\"" + HtmlPage::Escape(logIn) +
             "\">Log in</a></p>")
        .Send(reply, status);
}

void AccountPages::LoginForm(const HttpRequest& request, HttpReply& reply) {
    // A visitor without a session gets an anonymous one, with an empty userId, because the form
    // needs a token to send back.
    const Session session = context_.sessions.CurrentOrNew(request, reply);
    ShowLogin(reply, session, SafeContinue(request.Query("continue")));
}

void AccountPages::SignUpForm(const HttpRequest& request, HttpReply& reply) {
    const Session session = context_.sessions.CurrentOrNew(request, reply);
    ShowSignUp(reply, session, SafeContinue(request.Query("continue")), {}, {}, 200);
}

void AccountPages::LogIn(const HttpRequest& request, HttpReply& reply) {
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(request.body, error);
    // Fetched before the parse result is looked at, because even the refusal page needs a token
    // for its form. If the browser sent no live session cookie, this starts a session whose token
    // cannot match the posted one: the answer is a 403 with a form holding the new token, and the
    // next try can succeed.
    const Session session = context_.sessions.CurrentOrNew(request, reply);
    if (!form) return ShowLogin(reply, session, std::string(kAccountPath), "That form could not be read.", {}, 400);
    const std::string continueTo = SafeContinue(form->Field("continue"));
    const std::string username = Field(*form, "username");
    if (!BrowserSessions::CsrfHolds(session, form->Field("csrf"))) {
        return ShowLogin(reply, session, continueTo, "The form had expired; please try again.", username, 403);
    }
    // The token is compared before this, so an expired form reaches neither the attempt limiter
    // nor the password check.
    const Accounts::Checked checked = accounts_.Authenticate(username, Field(*form, "password"), request.peer);
    if (checked.result == Accounts::Check::held) {
        return ShowLogin(reply, session, continueTo, "Too many attempts; please wait a minute.", username, 429);
    }
    if (checked.result == Accounts::Check::wrong) {
        return ShowLogin(reply, session, continueTo, "That username and password do not match.", username, 401);
    }
    // The held and wrong results have returned, so the account is present here. The session the
    // form was posted under is replaced by a new one for this account.
    context_.sessions.LogIn(request, reply, checked.account->id);
    SeeOther(reply, continueTo);
}

void AccountPages::SignUp(const HttpRequest& request, HttpReply& reply) {
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(request.body, error);
    const Session session = context_.sessions.CurrentOrNew(request, reply);
    if (!form) return ShowSignUp(reply, session, kAccountPath, "That form could not be read.", {}, 400);
    const std::string continueTo = SafeContinue(form->Field("continue"));
    // Filled by position, so the order must stay that of Accounts::SignUp. All four are strings,
    // and a swapped pair would still compile.
    const Accounts::SignUp typed{Field(*form, "username"), Field(*form, "name"), Field(*form, "first_name"),
                                 Field(*form, "password")};
    if (!BrowserSessions::CsrfHolds(session, form->Field("csrf"))) {
        return ShowSignUp(reply, session, continueTo, "The form had expired; please try again.", typed, 403);
    }
    const Accounts::Created created = accounts_.Create(typed, request.peer);
    if (!created.account) return ShowSignUp(reply, session, continueTo, created.error, typed, created.held ? 429 : 400);
    // A new account is logged in at once, under the id that Accounts::Create drew.
    context_.sessions.LogIn(request, reply, created.account->id);
    SeeOther(reply, continueTo);
}

// An anonymous session has an empty userId and counts as not logged in. On nullopt the reply is
// already complete, so the caller must return without writing to it. The handlers behind forms
// pass the account page as `continueTo`, because a lost post cannot be repeated by a redirect.
std::optional<Session> AccountPages::LoggedIn(const HttpRequest& request, HttpReply& reply,
                                              std::string_view continueTo) {
    std::optional<Session> session = context_.sessions.Current(request);
    if (session && !session->userId.empty()) return session;
    SeeOther(reply, "/login?continue=" + UrlText::Encode(continueTo));
    return std::nullopt;
}

// Draws the whole account page from the store on each call, so a refused form shows current data
// under its notice. The type is written qv::web::Account because inside this class Account names
// the member function.
void AccountPages::ShowAccount(HttpReply& reply, const qv::web::Account& account, const Session& session,
                               std::string_view notice, int status) {
    const bool hasAvatar = context_.store.Avatar(account.id).has_value();
    std::string html = "<h1>" + HtmlPage::Escape(account.name) + "</h1>";
    if (!notice.empty()) html += "<p class=\"note\">" + HtmlPage::Escape(notice) + "</p>";
    // The id goes in unescaped, which relies on ids being plain decimal digits, as
    // Accounts::Create makes them.
    html += hasAvatar ? "<img class=\"avatar\" alt=\"avatar\" src=\"/graph/" + account.id +
                            "/picture?width=128&amp;height=128\">"
                      : "<div class=\"avatar\"></div>";
    html += "<form method=\"post\" action=\"/account/avatar\" enctype=\"multipart/form-data\">" +
            HtmlPage::Hidden("csrf", session.csrf) +
            "<label for=\"picture\">New avatar (PNG or JPEG, up to 2 MiB)</label>"
            "<input type=\"file\" id=\"picture\" name=\"picture\" accept=\"image/png,image/jpeg\">"
            "<button>Upload</button></form>";
    // The link text joins baseUrl and friend/ directly, so baseUrl has to end in a slash. The href
    // is only a path on the current host.
    html += "<h2>Friends</h2><p>Your friend code: <span class=\"code\">" + HtmlPage::Escape(account.friendCode) +
            "</span><br><span class=\"note\">Friend link: <a href=\"/friend/" + HtmlPage::Escape(account.friendCode) +
            "\">" + HtmlPage::Escape(context_.baseUrl) + "friend/" + HtmlPage::Escape(account.friendCode) +
            "</a></span></p>";
    html += "<form method=\"post\" action=\"/account/friends\">" + HtmlPage::Hidden("csrf", session.csrf) +
            TextInput("Add a friend by code", "code", "", "text", "off") + "<button>Send request</button></form>";
    const std::vector<Person> requests = context_.store.FriendRequests(account.id);
    if (!requests.empty()) {
        html += "<h2>Friend requests</h2><ul>";
        for (const Person& person : requests) {
            // Accepting is the same post as asking: the button sends the requester's friend code
            // to AddFriend, and the code is looked up here by the person's id. If that account is
            // not found, the field is left empty.
            const std::optional<qv::web::Account> from = context_.store.FindAccount(person.id);
            html += "<li>" + HtmlPage::Escape(person.name) +
                    PostButton("/account/friends", session, HtmlPage::Hidden("code", from ? from->friendCode : ""),
                               "Accept") +
                    "</li>";
        }
        html += "</ul>";
    }
    const std::vector<Person> friends = context_.store.Friends(account.id);
    html += "<ul>";
    for (const Person& person : friends) html += "<li>" + HtmlPage::Escape(person.name) + "</li>";
    html += friends.empty() ? "<li class=\"note\">No friends yet.</li></ul>" : "</ul>";
    const std::vector<ReceivedInvitation> invitations = context_.store.InvitationsFor(account.id, kListedInvitations);
    if (!invitations.empty()) {
        html += "<h2>Invitations</h2><ul>";
        for (const ReceivedInvitation& invitation : invitations) {
            html += "<li><b>" + HtmlPage::Escape(invitation.from.name) + "</b>: " + HtmlPage::Escape(invitation.title) +
                    (invitation.message.empty() ? "" : " — ") + HtmlPage::Escape(invitation.message) + "</li>";
        }
        html += "</ul>";
    }
    const std::vector<Video> videos = context_.store.VideosOf(account.id, kListedVideos);
    if (!videos.empty()) {
        html += "<h2>Videos</h2><ul>";
        for (const Video& video : videos) {
            // An untitled video is linked as Run, since a link without text could not be clicked.
            html += "<li><a href=\"/v/" + std::to_string(video.id) + "\">" +
                    HtmlPage::Escape(video.title.empty() ? "Run" : video.title) + "</a> (" +
                    std::to_string(video.score) + ")</li>";
        }
        html += "</ul>";
    }
    html += PostButton("/logout", session, "", "Log out", false);
    HtmlPage("Your account").Add(html).Send(reply, status);
}

void AccountPages::Account(const HttpRequest& request, HttpReply& reply) {
    const std::optional<Session> session = LoggedIn(request, reply, kAccountPath);
    if (!session) return;
    const std::optional<qv::web::Account> account = context_.store.FindAccount(session->userId);
    // A session can name an account that the store no longer finds, so the lookup is tested before
    // use.
    if (!account) return ShowMessage(reply, 404, "No such account", "This account no longer exists.");
    const std::string_view notice = request.Query("notice").value_or("");
    // The query carries a keyword, not the sentence, so a made-up link cannot put its own words on
    // the page: any other value shows no notice.
    ShowAccount(reply, *account, *session,
                notice == "requested" ? "Friend request sent."
                : notice == "friends" ? "You are friends now."
                : notice == "avatar"  ? "Avatar changed."
                                      : "");
}

void AccountPages::UploadAvatar(const HttpRequest& request, HttpReply& reply) {
    const std::optional<Session> session = LoggedIn(request, reply, kAccountPath);
    if (!session) return;
    const std::optional<qv::web::Account> account = context_.store.FindAccount(session->userId);
    if (!account) return ShowMessage(reply, 404, "No such account", "This account no longer exists.");
    std::string error;
    // The token is a part of this same body, so the body has to be parsed before the token can be
    // compared.
    const std::optional<MultipartBody> form =
        MultipartBody::Parse(request.Header("Content-Type").value_or(""), request.body, error);
    if (!form) return ShowAccount(reply, *account, *session, "The upload could not be read.", 400);
    if (!BrowserSessions::CsrfHolds(*session, form->Field("csrf"))) {
        return ShowAccount(reply, *account, *session, "The form had expired; please try again.", 403);
    }
    // A form without the picture part becomes an empty upload, which FromUpload refuses with its
    // own message. The store is reached only with a finished PNG, so a failed upload leaves the
    // old avatar in place.
    const AvatarPicture::Result picture = AvatarPicture::FromUpload(form->Field("picture").value_or(""));
    if (!picture.Ok()) return ShowAccount(reply, *account, *session, picture.error, 400);
    context_.store.SetAvatar(account->id, picture.png);
    SeeOther(reply, "/account?notice=avatar");
}

void AccountPages::AddFriend(const HttpRequest& request, HttpReply& reply) {
    const std::optional<Session> session = LoggedIn(request, reply, kAccountPath);
    if (!session) return;
    const std::optional<qv::web::Account> account = context_.store.FindAccount(session->userId);
    if (!account) return ShowMessage(reply, 404, "No such account", "This account no longer exists.");
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(request.body, error);
    if (!form) return ShowAccount(reply, *account, *session, "That form could not be read.", 400);
    if (!BrowserSessions::CsrfHolds(*session, form->Field("csrf"))) {
        return ShowAccount(reply, *account, *session, "The form had expired; please try again.", 403);
    }
    std::string code = Field(*form, "code");
    // Codes typed in lower case are accepted by raising ASCII letters: ab2c is looked up as AB2C.
    // Other characters stay as they are.
    for (char& c : code) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    // Codes are made 8 characters long, so anything over 16 cannot be one and is answered without
    // a store lookup.
    const std::optional<qv::web::Account> other =
        code.size() > 16 ? std::nullopt : context_.store.FindAccountByFriendCode(code);
    if (!other) return ShowAccount(reply, *account, *session, "No one has that friend code.", 404);
    if (other->id == account->id) return ShowAccount(reply, *account, *session, "That is your own code.", 400);
    // The returned status picks the notice: friends if the two are now friends, otherwise the
    // request counts as sent.
    const FriendStatus status = context_.store.RequestFriend(account->id, other->id, context_.clock());
    SeeOther(reply, status == FriendStatus::friends ? "/account?notice=friends" : "/account?notice=requested");
}

void AccountPages::FriendLink(const HttpRequest& request, HttpReply& reply) {
    // Relies on the prefix route: the path is known to start with /friend/, so the cut stays
    // within the string.
    const std::string code = request.path.substr(std::string_view("/friend/").size());
    // The code is encoded for the path here, and LoggedIn encodes the whole path again for the
    // query, so that reading the query gives this path back and the login returns to the link.
    const std::optional<Session> session = LoggedIn(request, reply, "/friend/" + UrlText::Encode(code));
    if (!session) return;
    const std::optional<qv::web::Account> other =
        code.size() > 16 ? std::nullopt : context_.store.FindAccountByFriendCode(code);
    if (!other) return ShowMessage(reply, 404, "No such friend link", "No one has that friend code.");
    // Opening the link changes nothing; the request is made only when the button posts the code to
    // AddFriend, which checks the token.
    HtmlPage("Add a friend")
        .Add("<h1>Add " + HtmlPage::Escape(other->name) +
             " as a friend?</h1><p>You become friends once both of you "
             "have asked.</p>" +
             PostButton("/account/friends", *session, HtmlPage::Hidden("code", other->friendCode), "Send request",
                        false))
        .Send(reply);
}

void AccountPages::LogOut(const HttpRequest& request, HttpReply& reply) {
    // Uses Current rather than CurrentOrNew, so a logout without a session is refused instead of
    // starting one.
    const std::optional<Session> session = context_.sessions.Current(request);
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(request.body, error);
    if (!session || !form || !BrowserSessions::CsrfHolds(*session, form->Field("csrf"))) {
        return ShowMessage(reply, 403, "Not logged out", "The form had expired; please try again.");
    }
    context_.sessions.LogOut(request, reply);
    SeeOther(reply, "/login");
}

}  // namespace qv::web
