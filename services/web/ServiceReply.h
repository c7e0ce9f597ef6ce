#pragma once

#include <optional>
#include <string_view>

#include "web/FormBody.h"
#include "web/HttpReply.h"
#include "web/HttpRequest.h"

namespace qv::web {

// How every request is answered. A refusal carries the text the game reads as "nothing" in every reply kind
// ("null": not "Done", not a board, not a task), a status naming its class, and the reason in a header for
// people; it never repeats what was sent.
struct ServiceReply {
    static constexpr const char* kRefusalHeader = "X-Quorvex-Refusal";
    static constexpr std::string_view kNothing = "null";
    static constexpr const char* kText = "text/plain; charset=utf-8";

    static void Text(HttpReply& response, std::string_view text) {
        response.status = 200;
        response.contentType = kText;
        response.body = text;
    }

    static void Refuse(HttpReply& response, int status, std::string_view reason) {
        response.status = status;
        response.SetHeader(kRefusalHeader, reason);
        response.contentType = kText;
        response.body = kNothing;
    }

    // The form of a request, or nothing with the refusal already written.
    static std::optional<FormBody> FormOf(const HttpRequest& request, HttpReply& response) {
        std::string error;
        std::optional<FormBody> form = FormBody::Parse(request.body, error);
        if (!form) Refuse(response, 400, error);
        return form;
    }
};

}  // namespace qv::web
