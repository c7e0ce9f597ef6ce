/*
 * Builds an HTML page in memory and writes it into a reply. Callers create a page with a title,
 * chain Meta and Add, and finish with Send, which calls Html to put the parts together. Title and
 * meta values are held raw and escaped in Html, while the body is inserted unchanged, so outside
 * text must pass through Escape before Add.
 */
#include "web/social/HtmlPage.h"

namespace qv::web {
namespace {

constexpr std::string_view kStyle =
    "*{box-sizing:border-box}"
    "body{margin:0;font:16px/1.45 system-ui,'Noto Sans',sans-serif;background:#1d2b3a;color:#1d2433}"
    "header{background:#f2b632;padding:14px 20px;font-weight:700;font-size:20px;color:#1d2b3a;"
    "letter-spacing:.5px}"
    "main{max-width:560px;margin:24px auto;background:#fff;border-radius:14px;padding:24px 28px;"
    "box-shadow:0 6px 24px rgba(0,0,0,.35)}"
    "h1{margin:0 0 16px;font-size:24px}h2{font-size:18px;margin:22px 0 8px}"
    "label{display:block;margin:12px 0 4px;font-weight:600}"
    "input[type=text],input[type=password]{width:100%;padding:10px 12px;border:1px solid #b9c2cf;"
    "border-radius:8px;font:inherit}"
    "button{margin-top:18px;padding:10px 22px;border:0;border-radius:8px;background:#2f7de1;color:#fff;"
    "font:inherit;font-weight:600;cursor:pointer}"
    "button.quiet{background:#e4e8ee;color:#1d2433}"
    ".error{background:#fde5e5;color:#8a1c1c;padding:10px 12px;border-radius:8px}"
    ".note{color:#5b6575;font-size:14px}"
    "ul{padding-left:20px}li{margin:4px 0}"
    ".avatar{width:128px;height:128px;border-radius:12px;background:#e4e8ee;display:block}"
    ".code{font:600 22px monospace;letter-spacing:3px}"
    "video{width:100%;border-radius:10px;background:#000}"
    "form.inline{display:inline}form.inline button{margin:0 0 0 8px;padding:4px 12px}";

}  // namespace

// Works in one pass over the input, so the "&" it writes is not escaped again: "a<b" becomes
// "a&lt;b". Text that is already escaped would be escaped twice, so call it once for each value.
// Both quote signs are covered because the result also goes inside attributes.
std::string HtmlPage::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped.push_back(c);
        }
    }
    return escaped;
}

std::string HtmlPage::Hidden(std::string_view name, std::string_view value) {
    return "<input type=\"hidden\" name=\"" + Escape(name) + "\" value=\"" + Escape(value) + "\">";
}

// Pass raw text here, as Html does the escaping.
HtmlPage& HtmlPage::Meta(std::string_view property, std::string_view content) {
    meta_.emplace_back(property, content);
    return *this;
}

HtmlPage& HtmlPage::Add(std::string_view markup) {
    body_ += markup;
    return *this;
}

std::string HtmlPage::Html() const {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
        "<title>" +
        Escape(title_) + "</title>";
    for (const auto& [property, content] : meta_) {
        html += "<meta property=\"" + Escape(property) + "\" content=\"" + Escape(content) + "\">";
    }
    html += "<style>" + std::string(kStyle) + "</style></head><body><header>Quorvex</header><main>" + body_ +
            "</main></body></html>\n";
    return html;
}

void HtmlPage::Send(HttpReply& reply, int status) const {
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = Html();
    // Pages can hold a session's CSRF token in hidden fields, so no cache may keep a copy.
    reply.SetHeader("Cache-Control", "no-store");
    reply.SetHeader("X-Frame-Options", "DENY");
    // With no script source listed, scripts are blocked, and 'unsafe-inline' is needed for the
    // style element Html writes. The loopback sources in form-action are there because browsers
    // may also apply that rule to the redirect that follows a form post, such as the one back to
    // the game.
    reply.SetHeader("Content-Security-Policy",
                    "default-src 'none'; style-src 'unsafe-inline'; img-src 'self' http: https:; media-src 'self';"
                    " form-action 'self' http://127.0.0.1:* http://[::1]:*; frame-ancestors 'none'");
    // Page addresses can carry a program's state and redirect address in their query, which other
    // sites should not receive.
    reply.SetHeader("Referrer-Policy", "no-referrer");
}

}  // namespace qv::web
