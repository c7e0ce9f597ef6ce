/*
 * Acts as a browser towards the provider so that tests can create accounts through its real
 * sign-up form. Get and Post send the stored session cookie and pass each reply to Keep, which
 * takes over a new one. SignUp relies on this: it loads the form first, then posts its hidden
 * fields back together with the account's details under the same session.
 */
#pragma once

#include <httplib.h>

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qv::testing {

// A browser's side of the provider's pages: the session cookie and the forms' hidden fields.
class ProviderBrowser {
public:
    explicit ProviderBrowser(const std::string& baseUrl) : client_(baseUrl.substr(0, baseUrl.find('/', 8))) {}

    httplib::Result Get(const std::string& path) {
        auto reply = client_.Get(path, Headers());
        Keep(reply);
        return reply;
    }
    httplib::Result Post(const std::string& path, const httplib::Params& form) {
        auto reply = client_.Post(path, Headers(), form);
        Keep(reply);
        return reply;
    }
    // The hidden fields of the page's form, unescaped.
    static httplib::Params HiddenFields(const std::string& page) {
        httplib::Params fields;
        // Matches only inputs written with type, name and value in this order; a page without any
        // gives an empty set.
        const std::regex hidden(R"re(<input type="hidden" name="([^"]+)" value="([^"]*)">)re");
        for (std::sregex_iterator it(page.begin(), page.end(), hidden), end; it != end; ++it)
            fields.emplace((*it)[1], Unescaped((*it)[2]));
        return fields;
    }
    // Signs up through the service's own form: its CSRF token and the session it starts.
    void SignUp(const std::string& username, const std::string& name, const std::string& firstName,
                const std::string& password) {
        const auto form = Get("/signup");
        ASSERT_TRUE(form && form->status == 200);
        httplib::Params fields = HiddenFields(form->body);
        fields.emplace("username", username);
        fields.emplace("name", name);
        fields.emplace("first_name", firstName);
        fields.emplace("password", password);
        const auto made = Post("/signup", fields);
        ASSERT_TRUE(made);
        // The client does not follow redirects unless told to, so the 303 that answers a
        // successful sign-up is seen here.
        ASSERT_EQ(made->status, 303) << made->body;
    }

private:
    httplib::Headers Headers() const {
        return cookie_.empty() ? httplib::Headers{} : httplib::Headers{{"Cookie", cookie_}};
    }
    void Keep(const httplib::Result& reply) {
        if (!reply || !reply->has_header("Set-Cookie")) return;
        const std::string set = reply->get_header_value("Set-Cookie");
        // Keeps the name and value without the attributes, so sid=abc; Path=/ is stored as
        // sid=abc. One cookie is held at a time, and a later one replaces it.
        cookie_ = set.substr(0, set.find(';'));
    }
    static std::string Unescaped(std::string text) {
        for (const auto& [entity, character] : std::vector<std::pair<std::string, std::string>>{
                 {"&amp;", "&"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}}) {
            for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
                text.replace(at, entity.size(), character);
        }
        return text;
    }

    httplib::Client client_;
    std::string cookie_;
};

}  // namespace qv::testing
