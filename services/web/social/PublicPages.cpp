/*
 * Serves the public pages for shares and videos, with no session asked for. Both handlers cut the
 * id from the path, look it up in the store and answer 404 when it is not found. A share becomes
 * an HTML page; a video address gives either a player page or, with an extension, the media file
 * that the player loads from the same route.
 */
#include "web/social/PublicPages.h"

#include <charconv>

#include "web/social/AccountPages.h"
#include "web/social/HtmlPage.h"
#include "web/social/VideoEndpoints.h"

namespace qv::web {

std::vector<Route> PublicPages::Routes() {
    return {
        {.method = "GET",
         .path = "/s/",
         .prefix = true,
         .handler = [this](const HttpRequest& request, HttpReply& reply) { SharePage(request, reply); }},
        {.method = "GET",
         .path = "/v/",
         .prefix = true,
         .handler = [this](const HttpRequest& request, HttpReply& reply) { VideoPage(request, reply); }},
    };
}

void PublicPages::SharePage(const HttpRequest& request, HttpReply& reply) {
    // The route's prefix is three characters long, so "/s/abc" gives "abc".
    const std::string id = request.path.substr(3);
    // An id over 32 characters is answered as not found without asking the store.
    const std::optional<Share> share = id.size() > 32 ? std::nullopt : context_.store.FindShare(id);
    if (!share) return ShowMessage(reply, 404, "No such share", "This share does not exist.");
    // The account may be gone while its share remains; the page then just leaves out the name.
    const std::optional<Account> by = context_.store.FindAccount(share->userId);
    const std::string title = share->title.empty() ? "Quorvex" : share->title;
    HtmlPage page(title);
    page.Meta("og:type", "website")
        .Meta("og:title", title)
        .Meta("og:description", share->description)
        .Meta("og:url", context_.baseUrl + "s/" + share->id);
    if (!share->picture.empty()) page.Meta("og:image", share->picture);
    std::string html = "<h1>" + HtmlPage::Escape(title) + "</h1>";
    if (!share->picture.empty()) {
        html += "<img class=\"avatar\" alt=\"\" src=\"" + HtmlPage::Escape(share->picture) + "\">";
    }
    html += "<p>" + HtmlPage::Escape(share->description) + "</p>";
    if (by) html += "<p class=\"note\">Shared by " + HtmlPage::Escape(by->name) + "</p>";
    if (!share->link.empty()) html += "<p><a href=\"" + HtmlPage::Escape(share->link) + "\">Play the game</a></p>";
    page.Add(html).Send(reply);
}

void PublicPages::VideoPage(const HttpRequest& request, HttpReply& reply) {
    const std::string_view name = std::string_view(request.path).substr(3);
    // For "12.webm" this gives digits "12" and extension "webm". For "12" no dot is found, so
    // digits is the whole name and the extension stays empty.
    const std::string_view digits = name.substr(0, name.find('.'));
    const std::string_view extension = digits.size() < name.size() ? name.substr(digits.size() + 1) : "";
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The number has to fill all of digits: "12x" stops early, while an empty or overflowing
    // number sets error. Each ends in the 404 below without a lookup.
    const bool wellFormed = error == std::errc{} && end == digits.data() + digits.size();
    const std::optional<Video> video = wellFormed ? context_.store.FindVideo(id) : std::nullopt;
    if (!video) return ShowMessage(reply, 404, "No such video", "This video does not exist.");
    // The name is built from the stored id and media type and not from the request, so the
    // player's link passes the extension check below.
    const std::string file = std::to_string(video->id) + "." + VideoEndpoints::ExtensionOf(video->mediaType);
    if (extension.empty()) {
        const std::string title = video->title.empty() ? "A Quorvex run" : video->title;
        HtmlPage(title)
            .Meta("og:type", "video.other")
            .Meta("og:title", title)
            .Meta("og:video", context_.baseUrl + "v/" + file)
            .Add("<h1>" + HtmlPage::Escape(title) + "</h1><video controls preload=\"metadata\" src=\"/v/" + file +
                 "\"></video><p class=\"note\">Score " + std::to_string(video->score) + "</p>")
            .Send(reply);
        return;
    }
    // A video stored as one type is not served under another's extension.
    if (extension != VideoEndpoints::ExtensionOf(video->mediaType)) {
        return ShowMessage(reply, 404, "No such video", "This video does not exist.");
    }
    reply.status = 200;
    reply.contentType = video->mediaType;
    // The reply names the file, whose path comes from the stored video and not from the request's
    // text.
    reply.bodyFile = VideoEndpoints::FileOf(context_.mediaFolder, *video);
    // Keeps the browser to the stated media type, so it does not guess another from the file's
    // content.
    reply.SetHeader("X-Content-Type-Options", "nosniff");
}

}  // namespace qv::web
