#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/HttpReply.h"

namespace qv::web {

// One page of the provider: plain HTML with its style sheet inline, no script. Everything that came from
// anyone goes in through Escape (text and attribute values alike).
class HtmlPage {
public:
    explicit HtmlPage(std::string_view title) : title_(title) {}

    static std::string Escape(std::string_view text);
    // A hidden form field; both parts escaped.
    static std::string Hidden(std::string_view name, std::string_view value);

    // A meta tag of the head, as Open Graph wants them: property and content escaped.
    HtmlPage& Meta(std::string_view property, std::string_view content);
    // Markup already built (and escaped where it holds outside text).
    HtmlPage& Add(std::string_view markup);

    std::string Html() const;
    // The page as a reply of `status`, never cached, and never framed by another site.
    void Send(HttpReply& reply, int status = 200) const;

private:
    std::string title_;
    std::vector<std::pair<std::string, std::string>> meta_;
    std::string body_;
};

}  // namespace qv::web
