#pragma once

#include <vector>

#include "web/Router.h"
#include "web/social/SocialContext.h"

namespace qv::web {

// The app request: the game opens /invite in the browser with its loopback address; the player picks friends
// (at most 100) and is sent back there with the picked ids in "to", comma-separated. The invited see the
// invitation on their account page.
class InvitePages {
public:
    static constexpr int kMaxRecipients = 100;

    explicit InvitePages(SocialContext& context) : context_(context) {}

    std::vector<Route> Routes();

private:
    struct Request {
        std::string message;
        std::string title;
        std::string redirectUri;
        std::string state;
        int maxRecipients = kMaxRecipients;
    };
    using Lookup = std::function<std::optional<std::string_view>(std::string_view)>;
    static std::optional<Request> Read(const Lookup& field);

    void Picker(const HttpRequest& request, HttpReply& reply);
    void Send(const HttpRequest& request, HttpReply& reply);
    void ShowPicker(HttpReply& reply, const Session& session, const Request& request, std::string_view error,
                    int status);

    SocialContext& context_;
};

}  // namespace qv::web
