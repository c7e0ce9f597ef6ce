#pragma once

#include <httplib.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qv::web::test {

using Form = std::vector<std::pair<std::string, std::string>>;

// Speaks to a service at a base address the way the game does: form posts of URL-encoded fields.
class ServiceClient {
public:
    explicit ServiceClient(const std::string& baseUrl) : client_(baseUrl.substr(0, baseUrl.size() - 1)) {
        client_.set_connection_timeout(5);
        client_.set_read_timeout(10);
        client_.set_keep_alive(true);
        // Head and body go out as two writes; with Nagle on, each post would wait for a delayed ACK.
        client_.set_tcp_nodelay(true);
    }

    // A status of 0 means that no reply came, and refusal then holds the transport error.
    // Otherwise refusal is the service's header, empty when it is not sent.
    struct Reply {
        int status = 0;
        std::string body;
        std::string refusal;
    };

    static std::string Encoded(const Form& form) {
        std::string body;
        for (const auto& [name, value] : form) {
            // Each pair adds at least "=", so the body is empty only before the first one. For
            // example {"a", "1"}, {"b", "x&y"} becomes "a=1&b=x%26y".
            if (!body.empty()) body += '&';
            body += httplib::detail::encode_query_param(name) + '=' + httplib::detail::encode_query_param(value);
        }
        return body;
    }

    Reply Post(const std::string& path, const Form& form) {
        return PostRaw(path, Encoded(form), "application/x-www-form-urlencoded");
    }
    // Sends the body as given, so the caller answers for its encoding and its content type.
    Reply PostRaw(const std::string& path, const std::string& body, const std::string& contentType) {
        return Of(client_.Post(("/" + path).c_str(), body, contentType.c_str()));
    }
    Reply Get(const std::string& pathAndQuery) { return Of(client_.Get(("/" + pathAndQuery).c_str())); }

    // The game's score upload and boards, field for field.
    Reply PostScore(const std::string& table, const std::string& idUser, const std::string& name,
                    const std::string& avatar, std::int64_t score, const std::string& country, int win = 0,
                    int lose = 0, int fail = 0) {
        return Post("PostScoreQV.php", {{"table", table},
                                        {"idUser", idUser},
                                        {"name", name},
                                        {"avatar", avatar},
                                        {"score", std::to_string(score)},
                                        {"country", country},
                                        {"win", std::to_string(win)},
                                        {"lose", std::to_string(lose)},
                                        {"fail", std::to_string(fail)}});
    }
    std::string CountryBoard(const std::string& table, const std::string& country, int limit = 30) {
        return Post("GetScoreCountryQV.php", {{"table", table}, {"limit", std::to_string(limit)}, {"country", country}})
            .body;
    }
    std::string RaceBoard(const std::string& table, int limit = 30) {
        return Post("GetDataMultiplayerQV.php", {{"table", table}, {"limit", std::to_string(limit)}}).body;
    }

private:
    static Reply Of(const httplib::Result& result) {
        // The result must be tested before it is read, since it holds no response after a
        // transport error. A 4xx status is still a response and passes through.
        if (!result) return {0, "", "no reply: " + httplib::to_string(result.error())};
        return {result->status, result->body, result->get_header_value("X-Quorvex-Refusal")};
    }

    httplib::Client client_;
};

}  // namespace qv::web::test
