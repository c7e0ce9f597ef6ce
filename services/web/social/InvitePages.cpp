/*
 * Lets a logged-in player pick friends to invite and sends the browser back to the program that
 * asked. Picker checks the query, shows the login page if nobody is logged in, and otherwise draws
 * the form; Send handles the posted form. The server keeps nothing about the request between the
 * two steps: it travels in hidden fields, and both steps check it with Read. Only a confirmed,
 * valid choice stores an invitation, and this happens before the redirect that reports its id.
 */
#include "web/social/InvitePages.h"

#include <charconv>

#include "web/FormBody.h"
#include "web/social/AccountPages.h"
#include "web/social/HtmlPage.h"
#include "web/social/LoopbackRedirect.h"
#include "web/social/Secrets.h"
#include "web/social/UrlText.h"

namespace qv::web {
namespace {

constexpr std::size_t kMaxTextBytes = 500;
// A longer state is refused rather than cut, because the program expects to get back exactly what
// it sent.
constexpr std::size_t kMaxStateBytes = 512;
// The picked friends and the request's own fields.
constexpr std::size_t kMaxFormFields = InvitePages::kMaxRecipients + 16;
// Caps the posted body through the route, apart from the limit on the number of fields.
constexpr std::size_t kMaxFormBytes = 64 * 1024;
constexpr int kIdBytes = 12;

// Text for a page: no control characters.
std::string PlainText(std::string_view text) {
    std::string plain;
    for (const char c : text.substr(0, kMaxTextBytes)) {
        plain.push_back(static_cast<unsigned char>(c) < 0x20 || c == '\x7F' ? ' ' : c);
    }
    return plain;
}

}  // namespace

std::vector<Route> InvitePages::Routes() {
    return {
        {.method = "GET",
         .path = "/invite",
         .handler = [this](const HttpRequest& request, HttpReply& reply) { Picker(request, reply); }},
        {.method = "POST",
         .path = "/invite",
         .maxBodyBytes = kMaxFormBytes,
         .handler = [this](const HttpRequest& request, HttpReply& reply) { Send(request, reply); }},
    };
}

// The lookup hides whether the fields come from the query or the form, so both go through the same
// checks. The result holds its own copies of the texts and can outlive the source.
std::optional<InvitePages::Request> InvitePages::Read(const Lookup& field) {
    Request request{.message = PlainText(field("message").value_or("")),
                    .title = PlainText(field("title").value_or("")),
                    .redirectUri = std::string(field("redirect_uri").value_or("")),
                    .state = std::string(field("state").value_or(""))};
    if (!LoopbackRedirect::Accepts(request.redirectUri) || request.state.size() > kMaxStateBytes) return std::nullopt;
    if (const std::optional<std::string_view> most = field("max_recipients")) {
        int value = 0;
        const auto [end, error] = std::from_chars(most->data(), most->data() + most->size(), value);
        // The whole value must be a number of at least 1: "10x" and "0" refuse the request, while
        // "500" is lowered to 100. A missing field leaves the default of 100.
        if (error != std::errc{} || end != most->data() + most->size() || value < 1) return std::nullopt;
        request.maxRecipients = std::min(value, kMaxRecipients);
    }
    return request;
}

// Also used to show the form again after a wrong choice, with the error and a 400. The hidden
// fields are written anew from the checked request, but the ticks are not kept.
void InvitePages::ShowPicker(HttpReply& reply, const Session& session, const Request& request, std::string_view error,
                             int status) {
    const std::vector<Person> friends = context_.store.Friends(session.userId);
    std::string html = "<h1>" + HtmlPage::Escape(request.title.empty() ? "Invite friends" : request.title) + "</h1>";
    if (!request.message.empty()) html += "<p>" + HtmlPage::Escape(request.message) + "</p>";
    if (!error.empty()) html += "<p class=\"error\">" + HtmlPage::Escape(error) + "</p>";
    html += "<form method=\"post\" action=\"/invite\">" + HtmlPage::Hidden("csrf", session.csrf) +
            HtmlPage::Hidden("message", request.message) + HtmlPage::Hidden("title", request.title) +
            HtmlPage::Hidden("redirect_uri", request.redirectUri) + HtmlPage::Hidden("state", request.state) +
            HtmlPage::Hidden("max_recipients", std::to_string(request.maxRecipients)) + "<ul>";
    for (const Person& person : friends) {
        // Send looks for this same "to_" and id, so the two must change together.
        html += "<li><label><input type=\"checkbox\" name=\"to_" + HtmlPage::Escape(person.id) + "\" value=\"1\"> " +
                HtmlPage::Escape(person.name) + "</label></li>";
    }
    if (friends.empty()) html += "<li class=\"note\">No friends yet: add some on your account page.</li>";
    html += "</ul><p class=\"note\">Pick up to " + std::to_string(request.maxRecipients) +
            ".</p><button name=\"decision\" value=\"send\">Send invitations</button> "
            "<button class=\"quiet\" name=\"decision\" value=\"cancel\">Cancel</button></form>";
    HtmlPage("Invite friends").Add(html).Send(reply, status);
}

void InvitePages::Picker(const HttpRequest& http, HttpReply& reply) {
    const std::optional<Request> request = Read([&](std::string_view name) { return http.Query(name); });
    if (!request) {
        return ShowMessage(reply, 400, "This invitation request is not valid",
                           "The program that opened this page asked to be sent somewhere other than back to itself.");
    }
    // Comes after the request check, so an invalid request starts no session. The session may
    // belong to a visitor, whose user id is empty.
    const Session session = context_.sessions.CurrentOrNew(http, reply);
    if (session.userId.empty()) {
        // The full query is rebuilt, so the address given to the login page still holds this
        // invitation's redirect, state and texts.
        std::vector<std::pair<std::string, std::string>> query;
        for (const auto& [name, value] : http.query) query.emplace_back(name, value);
        return AccountPages::ShowLogin(reply, session, "/invite?" + UrlText::Query(query));
    }
    ShowPicker(reply, session, *request, {}, 200);
}

void InvitePages::Send(const HttpRequest& http, HttpReply& reply) {
    std::string error;
    const std::optional<FormBody> form = FormBody::Parse(http.body, error, kMaxFormFields);
    if (!form) {
        return ShowMessage(reply, 400, "Invitations not sent",
                           "The form could not be read (at most " + std::to_string(kMaxRecipients) +
                               " friends can be invited at once).");
    }
    const std::optional<Request> request = Read([&](std::string_view name) { return form->Field(name); });
    if (!request) {
        return ShowMessage(reply, 400, "This invitation request is not valid",
                           "The program that opened this page asked to be sent somewhere other than back to itself.");
    }
    // Does not start a session when there is none: a new one could not match the token in a form
    // sent earlier. The check comes before the decision, so even a cancel needs a valid form.
    const std::optional<Session> session = context_.sessions.Current(http);
    if (!session || session->userId.empty() || !BrowserSessions::CsrfHolds(*session, form->Field("csrf"))) {
        return ShowMessage(reply, 403, "Invitations not sent", "The form had expired; please try again from the game.");
    }
    // Anything but "send", a missing decision included, counts as cancelling: nothing is stored
    // and the program gets "access_denied" with its state.
    if (form->Field("decision") != "send") {
        return SeeOther(reply, LoopbackRedirect::With(request->redirectUri,
                                                      {{"error", "access_denied"}, {"state", request->state}}));
    }
    // Only friends can be picked; anything else in the form is ignored, not trusted.
    std::vector<std::string> picked;
    // Going through the current friends rather than the form also drops anyone who stopped being a
    // friend after the page was shown.
    for (const Person& person : context_.store.Friends(session->userId)) {
        if (form->Field("to_" + person.id)) picked.push_back(person.id);
    }
    if (picked.empty()) return ShowPicker(reply, *session, *request, "Pick at least one friend.", 400);
    // Read keeps the maximum between 1 and 100, so the cast cannot turn a negative number into a
    // huge one.
    if (picked.size() > static_cast<std::size_t>(request->maxRecipients)) {
        return ShowPicker(reply, *session, *request,
                          "Pick at most " + std::to_string(request->maxRecipients) + " friends.", 400);
    }
    const std::string id = Secrets::Token(kIdBytes);
    context_.store.CreateInvitation({.id = id,
                                     .fromUserId = session->userId,
                                     .title = request->title,
                                     .message = request->message,
                                     .createdAt = context_.clock()},
                                    picked);
    std::string to;
    // The comma goes before each id but the first, so "17" and "42" give "17,42".
    for (const std::string& recipient : picked) to += (to.empty() ? "" : ",") + recipient;
    SeeOther(reply,
             LoopbackRedirect::With(request->redirectUri, {{"request", id}, {"to", to}, {"state", request->state}}));
}

}  // namespace qv::web
