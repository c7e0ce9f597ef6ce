#pragma once

#include <vector>

#include "web/Router.h"
#include "web/social/SocialContext.h"

namespace qv::web {

// What anyone with the link may open: a shared score (/s/ID, with Open Graph tags so a link preview shows the
// score text and the game's picture) and a shared video (/v/ID, the page; /v/ID.webm or .mp4, the file).
class PublicPages {
public:
    explicit PublicPages(SocialContext& context) : context_(context) {}

    std::vector<Route> Routes();

private:
    void SharePage(const HttpRequest& request, HttpReply& reply);
    void VideoPage(const HttpRequest& request, HttpReply& reply);

    SocialContext& context_;
};

}  // namespace qv::web
