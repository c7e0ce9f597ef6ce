#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "web/Router.h"
#include "web/social/SocialContext.h"
#include "web/social/TokenIssuer.h"

namespace qv::web {

// Video uploads from the game's recorder: the file goes to the media folder under its id, the record to the
// store; the page that plays it is PublicPages'.
class VideoEndpoints {
public:
    static constexpr std::size_t kMaxVideoBytes = 64u << 20;
    static constexpr const char* kPath = "/graph/me/videos";

    explicit VideoEndpoints(SocialContext& context);

    std::vector<Route> Routes();

    // The file of a video, by id and media type.
    static std::filesystem::path FileOf(const std::filesystem::path& folder, const Video& video);
    static std::string ExtensionOf(std::string_view mediaType);

private:
    void Upload(const HttpRequest& request, HttpReply& reply);

    SocialContext& context_;
    TokenIssuer tokens_;
};

}  // namespace qv::web
