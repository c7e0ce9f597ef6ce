#pragma once

#include <httplib.h>

#include <optional>
#include <string_view>

#include "web/FormBody.h"

namespace qv::web {

// How every request is answered. A refusal carries the text the game reads as "nothing" in every reply kind
// ("null": not "Done", not a board, not a task), a status naming its class, and the reason in a header for
// people; it never repeats what was sent.
struct ServiceReply {
    static constexpr const char* kRefusalHeader = "X-Quorvex-Refusal";
    static constexpr std::string_view kNothing = "null";

    static void Text(httplib::Response& response, std::string_view text) {
        response.status = 200;
        response.set_content(std::string(text), "text/plain; charset=utf-8");
    }

    static void Refuse(httplib::Response& response, int status, std::string_view reason) {
        response.status = status;
        response.set_header(kRefusalHeader, std::string(reason));
        response.set_content(std::string(kNothing), "text/plain; charset=utf-8");
    }

    // The form of a request, or nothing with the refusal already written.
    static std::optional<FormBody> FormOf(const httplib::Request& request, httplib::Response& response) {
        std::string error;
        std::optional<FormBody> form = FormBody::Parse(request.body, error);
        if (!form) Refuse(response, 400, error);
        return form;
    }
};

}  // namespace qv::web
