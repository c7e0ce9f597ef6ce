// What browsers and programs send the social provider, read by its own parsers: the first byte picks which.
// Each must refuse or accept without fault, and what it lets through must keep its promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "web/FormBody.h"
#include "web/social/AccountPages.h"
#include "web/social/Accounts.h"
#include "web/social/GraphEndpoints.h"
#include "web/social/HtmlPage.h"
#include "web/social/LoopbackRedirect.h"
#include "web/social/MultipartBody.h"
#include "web/social/Pkce.h"

namespace {

// Aborting, unlike assert, still works in builds that define NDEBUG, and the fuzzer records it as
// a crash with the input that caused it.
void Check(bool promise) {
    if (!promise) std::abort();
}

// The first line of the input serves as the content type and the rest as the body, so the fuzzer
// can vary the boundary too. Without a line feed the whole input is the body, under the fixed
// boundary B.
void Multipart(std::string_view input) {
    std::string error;
    const std::size_t split = input.find('\n');
    const std::string_view type =
        split == std::string_view::npos ? "multipart/form-data; boundary=B" : input.substr(0, split);
    const std::string_view body = split == std::string_view::npos ? input : input.substr(split + 1);
    const std::optional<qv::web::MultipartBody> parsed = qv::web::MultipartBody::Parse(type, body, error);
    // A result and an error exclude each other: success leaves the error empty, a refusal fills
    // it.
    Check(parsed.has_value() == error.empty());
    // A field is cut out of the body, so it can never be longer than it.
    if (parsed) Check(!parsed->Field("csrf") || parsed->Field("csrf")->size() <= body.size());
}

void Form(std::string_view input) {
    std::string error;
    const std::optional<qv::web::FormBody> form = qv::web::FormBody::Parse(input, error, 116);
    Check(form.has_value() == error.empty());
}

void Redirect(std::string_view input) {
    if (!qv::web::LoopbackRedirect::Accepts(input)) return;
    Check(input.starts_with("http://127.0.0.1") || input.starts_with("http://[::1]"));
    Check(input.find_first_of("\"<> #\r\n") == std::string_view::npos);
    // The input doubles as the code value, so With has to add arbitrary accepted text as a
    // parameter. The search below starts at input.size() and so looks only at what was added.
    const std::string sent = qv::web::LoopbackRedirect::With(input, {{"code", std::string(input)}, {"state", "s"}});
    Check(sent.starts_with(input) && sent.find_first_of("\"<> #\r\n", input.size()) == std::string::npos);
}

void Words(std::string_view input) {
    const std::string escaped = qv::web::HtmlPage::Escape(input);
    Check(escaped.find_first_of("<>\"'") == std::string::npos);
    const std::string path = qv::web::AccountPages::SafeContinue(input);
    // Browsers read a leading "//" as the start of another host and treat a backslash like a
    // slash, so the path must have one leading slash and no backslash.
    Check(path.starts_with('/') && !path.starts_with("//") && path.find('\\') == std::string::npos);
    const std::string username = qv::web::Accounts::Username(input);
    // An empty name stands for a refusal; anything else may hold only these characters, so
    // capitals must be lowered or refused.
    Check(username.empty() ||
          username.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._-") == std::string::npos);
    const int limit = qv::web::GraphEndpoints::ScoreLimit(input);
    Check(limit >= 1 && limit <= qv::web::GraphEndpoints::kMaxScoreLimit);
    // A SHA-256 digest is 32 bytes, or 256 bits; at 6 bits a character, unpadded base64url needs
    // 43 characters.
    if (qv::web::Pkce::ValidChallenge(input)) Check(input.size() == 43);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The kind byte is left out of the input. A single-byte input gives an empty view, which the
    // parsers must handle as well.
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            Multipart(input);
            break;
        case 1:
            Form(input);
            break;
        case 2:
            Redirect(input);
            break;
        default:
            Words(input);
            break;
    }
    return 0;
}
