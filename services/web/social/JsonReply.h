#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "web/HttpReply.h"

namespace qv::web {

// The replies of the token endpoint and the graph paths: JSON, never cached (they carry tokens and scores).
struct JsonReply {
    static void Send(HttpReply& reply, const nlohmann::json& body, int status = 200) {
        reply.status = status;
        reply.contentType = "application/json; charset=utf-8";
        reply.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        reply.SetHeader("Cache-Control", "no-store");
    }

    // The shape graph errors take: {"error":{"message","type","code"}}.
    static void GraphError(HttpReply& reply, int status, std::string_view message) {
        Send(reply,
             {{"error", {{"message", message}, {"type", "OAuthException"}, {"code", status == 401 ? 190 : 100}}}},
             status);
        if (status == 401) reply.SetHeader("WWW-Authenticate", "Bearer error=\"invalid_token\"");
    }

    // The shape token errors take (RFC 6749, 5.2).
    static void TokenError(HttpReply& reply, int status, std::string_view error, std::string_view description) {
        Send(reply, {{"error", error}, {"error_description", description}}, status);
    }
};

}  // namespace qv::web
