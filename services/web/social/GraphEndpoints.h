#pragma once

#include <optional>
#include <string>
#include <vector>

#include "web/Router.h"
#include "web/social/SocialContext.h"
#include "web/social/TokenIssuer.h"

namespace qv::web {

// The graph paths the game asks of its social network: who the player is, pictures, scores, friends and
// shares. Every path but the public pictures takes a bearer token; a user's scores are read only by that user
// and their friends.
class GraphEndpoints {
public:
    static constexpr std::string_view kPrefix = "/graph/";
    static constexpr int kDefaultScoreLimit = 30;
    static constexpr int kMaxScoreLimit = 100;
    static constexpr std::int64_t kMaxScore = 2'147'483'647;

    explicit GraphEndpoints(SocialContext& context) : context_(context), tokens_(context) {}

    std::vector<Route> Routes();

    // The limit asked by "fields=score,user.limit(N)", else the default, never above the most.
    static int ScoreLimit(std::string_view fields);

private:
    void Get(const HttpRequest& request, HttpReply& reply);
    void Post(const HttpRequest& request, HttpReply& reply);
    void Picture(std::string_view userId, HttpReply& reply);
    void Me(const std::string& userId, HttpReply& reply);
    void Scores(const std::string& userId, std::string_view whose, HttpReply& reply);
    void PostScore(const std::string& userId, const HttpRequest& request, HttpReply& reply);
    void AppScores(const std::string& userId, const HttpRequest& request, HttpReply& reply);
    void Friends(const std::string& userId, HttpReply& reply);
    void AddFriend(const std::string& userId, const HttpRequest& request, HttpReply& reply);
    void Share(const std::string& userId, const HttpRequest& request, HttpReply& reply);
    // The token's user, or nothing with the 401 written.
    std::optional<std::string> Authorized(const HttpRequest& request, HttpReply& reply);

    SocialContext& context_;
    TokenIssuer tokens_;
};

}  // namespace qv::web
