/*
 * Takes a video upload from a logged-in user and answers with its id and page address. The request
 * passes the token, type, size and score checks before anything is stored. The store then accepts
 * a random id, and only after that is the video written under a name made from that id. A refusal
 * at any step replies and returns at once.
 */
#include "web/social/VideoEndpoints.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "web/BoardTextCleaner.h"
#include "web/social/JsonReply.h"
#include "web/social/Secrets.h"

namespace qv::web {
namespace {

// How many random ids one upload tries before it is answered with 503.
constexpr int kIdAttempts = 4;

}  // namespace

VideoEndpoints::VideoEndpoints(SocialContext& context) : context_(context), tokens_(context) {
    std::filesystem::create_directories(context_.mediaFolder);
}

std::vector<Route> VideoEndpoints::Routes() {
    return {{.method = "POST",
             .path = kPath,
             .maxBodyBytes = kMaxVideoBytes,
             .bodyToFile = true,
             .bodyTypes = {"video/webm", "video/mp4"},
             .handler = [this](const HttpRequest& request, HttpReply& reply) { Upload(request, reply); }}};
}

std::string VideoEndpoints::ExtensionOf(std::string_view mediaType) {
    // Every type but video/mp4 maps to webm, so callers check the type first, as Upload does.
    return mediaType == "video/mp4" ? "mp4" : "webm";
}

std::filesystem::path VideoEndpoints::FileOf(const std::filesystem::path& folder, const Video& video) {
    // Video 7 of type video/mp4 is "7.mp4". The name depends on the id and type alone, so both
    // must be set before this is called.
    return folder / (std::to_string(video.id) + "." + ExtensionOf(video.mediaType));
}

void VideoEndpoints::Upload(const HttpRequest& request, HttpReply& reply) {
    const std::optional<std::string> userId = tokens_.Bearer(request);
    if (!userId) return JsonReply::GraphError(reply, 401, "the access token is missing, wrong or expired");
    const std::string mediaType = request.MediaType();
    if (mediaType != "video/webm" && mediaType != "video/mp4") {
        return JsonReply::GraphError(reply, 415, "a video is video/webm or video/mp4");
    }
    // The body arrives either as a file or in memory; the size check and the final write both
    // follow this choice.
    const bool inFile = !request.bodyFile.empty();
    const std::uintmax_t size = inFile ? std::filesystem::file_size(request.bodyFile) : request.body.size();
    if (size == 0) return JsonReply::GraphError(reply, 400, "the video is empty");
    if (size > kMaxVideoBytes) return JsonReply::GraphError(reply, 413, "a video is at most 64 MiB");
    const std::string_view scoreText = request.Query("score").value_or("0");
    // The recorder's metadata holds the score as the game's float prints it; halves go to even, as the game
    // rounds the scores it posts (llrint in the default rounding mode).
    double score = 0;
    const auto [end, error] =
        std::from_chars(scoreText.data(), scoreText.data() + scoreText.size(), score, std::chars_format::fixed);
    // The whole text must be consumed: "1e5" stops at the 'e' in fixed format and is refused, as
    // is an empty score. The range test is negated so that "nan", which from_chars accepts, fails
    // it too.
    if (error != std::errc{} || end != scoreText.data() + scoreText.size() || !(score >= 0 && score <= kMaxScore)) {
        return JsonReply::GraphError(reply, 400, "score is not a decimal number from 0 to 2147483647");
    }
    Video video{.userId = *userId,
                .title = BoardTextCleaner::Name(request.Query("title").value_or("")),
                .score = std::llrint(score),
                .mediaType = mediaType,
                .createdAt = context_.clock()};
    bool created = false;
    // Each attempt draws a new id and offers the record to the store, ending at the first one it
    // accepts. The file is named only afterwards, from the accepted id.
    for (int attempt = 0; attempt < kIdAttempts && !created; ++attempt) {
        video.id = Secrets::PositiveInt31();
        created = context_.store.CreateVideo(video);
    }
    if (!created) return JsonReply::GraphError(reply, 503, "no free video id");
    const std::filesystem::path target = FileOf(context_.mediaFolder, video);
    if (inFile) {
        // A file already under this name is replaced instead of making the copy fail. The
        // request's own file stays where it is.
        std::filesystem::copy_file(request.bodyFile, target, std::filesystem::copy_options::overwrite_existing);
    } else {
        std::ofstream(target, std::ios::binary).write(request.body.data(), static_cast<std::streamsize>(size));
    }
    JsonReply::Send(reply, {{"id", video.id}, {"url", context_.baseUrl + "v/" + std::to_string(video.id)}});
}

}  // namespace qv::web
