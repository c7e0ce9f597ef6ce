/*
 * Runs a connection as a chain of asynchronous steps, each completion handler starting the next:
 * WaitForRequest, ReadHead, OnHead, ReadBody, OnBody, Dispatch, Write and Send, then round again
 * or on to Drain and Close. Each pending handler holds a shared_ptr to the session, which
 * therefore lives while a step is outstanding and is let go once none is. Refusals leave the chain
 * early but still end in Write. Flags, parsers and socket have no lock and belong to the stream's
 * executor; a worker thread handles only the request and its match, then posts the reply back.
 */
#include "web/HttpSession.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <cstdio>

#include "web/FormBody.h"
#include "web/ServiceReply.h"

namespace qv::web {
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
using boost::system::error_code;

namespace {

// What a connection holds of what its client sent beyond the request being read: enough for a head and a
// small body, or a few pipelined requests.
constexpr std::size_t kMaxBuffered = 64 * 1024;
constexpr std::size_t kReadChunk = 16 * 1024;
// After a refusal, what is still read (and dropped) so the reply reaches a client that keeps sending.
constexpr std::size_t kMaxDrained = 256 * 1024;
constexpr std::chrono::seconds kDrainTime{1};
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

bool IsToken(std::string_view text, std::string_view token) { return EqualsNoCase(text, token); }

// Splits at '&', then at the first '=', keeping order and repeated names: "a=1&&b&c=2=3" gives a
// with "1", b with no value text and c with "2=3". One bad escape rejects the whole query.
std::optional<HttpRequest::Fields> DecodedQuery(std::string_view query) {
    HttpRequest::Fields fields;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and the last pair would be parsed
        // forever.
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        std::optional<std::string> name = FormBody::Decoded(pair.substr(0, equals));
        std::optional<std::string> value =
            FormBody::Decoded(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace

// Reads nothing yet: shared_from_this works only once a shared_ptr owns the session, so the first
// read is left to Start.
HttpSession::HttpSession(HttpServer& server, net::io_context& context, net::ip::tcp::socket socket, std::string peer,
                         ConnectionLimiter::Ticket ticket)
    : server_(server),
      context_(context),
      stream_(std::move(socket)),
      buffer_(kMaxBuffered),
      peer_(std::move(peer)),
      ticket_(std::move(ticket)) {}

HttpSession::~HttpSession() {
    // entry_ points into the server's list only after Start; a session dropped earlier has nothing
    // to remove.
    if (registered_) server_.Unregister(entry_);
}

void HttpSession::Start(std::list<std::weak_ptr<HttpSession>>::iterator entry) {
    entry_ = entry;
    registered_ = true;
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->WaitForRequest(); });
}

void HttpSession::Stop() {
    // Posted rather than run in place, because the caller may be on another thread than the one
    // using state_.
    net::post(stream_.get_executor(), [self = shared_from_this()] {
        // For a session left to finish its answer: Write reads the flag and announces the close,
        // or, if the reply is already on its way, WaitForRequest closes after it.
        self->stopping_ = true;
        // Waiting for a next request, or part way into one that is not yet under way: nothing to finish.
        if (self->state_ != State::answering) self->stream_.socket().close();
    });
}

void HttpSession::WaitForRequest() {
    state_ = State::idle;
    if (stopping_) return Close();
    // Pipelined bytes are parsed at once; waiting on the socket could time out while the client
    // waits for its answer.
    if (buffer_.size() > 0) return ReadHead();
    stream_.expires_after(server_.limits_.idleTimeout);
    stream_.async_read_some(buffer_.prepare(kReadChunk), [self = shared_from_this()](error_code error, std::size_t n) {
        if (error) return self->Close();
        self->buffer_.commit(n);
        self->ReadHead();
    });
}

void HttpSession::ReadHead() {
    state_ = State::reading;
    // One deadline from the first byte for the head and the body both, however slowly they trickle in.
    stream_.expires_after(server_.limits_.requestTimeout);
    head_.emplace();
    head_->header_limit(static_cast<std::uint32_t>(server_.limits_.maxHeaderBytes));
    // The route's own bound is applied once the head says which route it is.
    head_->body_limit(server_.router_.LargestBody());
    http::async_read_header(stream_, buffer_, *head_,
                            [self = shared_from_this()](error_code error, std::size_t) { self->OnHead(error); });
}

void HttpSession::OnHead(error_code error) {
    // Drops the previous request's data and sets the peer first, so a refusal can be logged even
    // when the head never parsed.
    request_ = HttpRequest{.peer = peer_};
    if (error == beast::error::timeout || error == http::error::end_of_stream || error == net::error::eof ||
        error == net::error::operation_aborted || error == net::error::connection_reset) {
        return Close();
    }
    // header_limit is the configured bound; buffer_overflow comes from kMaxBuffered when that
    // bound is set higher than the buffer.
    if (error == http::error::header_limit || error == http::error::buffer_overflow) {
        return Refuse(431, "request head larger than the server takes");
    }
    if (error == http::error::body_limit) return Refuse(413, "body larger than any request takes");
    if (error) return Refuse(400, "malformed request head");
    const auto& head = head_->get();
    request_.method = std::string(head.method_string());
    const std::string_view target = head.target();
    request_.path = std::string(target.substr(0, target.find('?')));
    for (const auto& field : head) request_.headers.emplace_back(field.name_string(), field.value());
    request_.peer = server_.proxies_.ClientOf(peer_, request_.Header("Forwarded").value_or(""),
                                              request_.Header("X-Forwarded-For").value_or(""));
    keepAlive_ = head.keep_alive();
    if (!CheckHead()) return;
    if (target.find('?') != std::string_view::npos) {
        std::optional<HttpRequest::Fields> query = DecodedQuery(target.substr(target.find('?') + 1));
        if (!query) return Refuse(400, "bad percent escape in the query");
        request_.query = std::move(*query);
    }
    match_ = server_.router_.Find(request_.method, request_.path);
    HttpReply refusal;
    if (!server_.answerer_.Admit(match_, request_, hasBody_, refusal)) {
        server_.answerer_.Log(request_, refusal);
        // The unread body would otherwise be parsed as the next request's head.
        if (hasBody_) keepAlive_ = false;
        return Write(std::move(refusal));
    }
    // Stops a declared length before the body is read: with a bound of 1000, 1000 passes and 1001
    // is refused. A chunked body declares none and meets the parser's limit in ReadBody.
    // match_.route is used unchecked from here, so Admit may return true only for a match that has
    // a route.
    if (hasBody_ && head_->content_length() && *head_->content_length() > match_.route->maxBodyBytes) {
        return Refuse(413, "body larger than this request takes");
    }
    // Comes after the checks above, so a client waiting for this line does not send a body its
    // head already rules out.
    if (hasBody_ && IsToken(request_.Header("Expect").value_or(""), "100-continue")) {
        return net::async_write(stream_, net::buffer(kContinue),
                                [self = shared_from_this()](error_code written, std::size_t) {
                                    if (written) return self->Close();
                                    self->ReadBody();
                                });
    }
    ReadBody();
}

bool HttpSession::CheckHead() {
    const auto& head = head_->get();
    if (!request_.path.starts_with('/')) return Refuse(400, "the target is not a path"), false;
    const std::optional<std::string_view> encoding = request_.Header("Content-Encoding");
    if (encoding && !IsToken(*encoding, "identity"))
        return Refuse(415, "bodies are taken without content coding"), false;
    const std::optional<std::string_view> transfer = request_.Header("Transfer-Encoding");
    if (transfer && !head_->chunked()) return Refuse(501, "the only transfer coding taken is chunked"), false;
    // "gzip, chunked" passes the test above because chunked comes last, but stops here: the parser
    // undoes only the chunking, and the handler would get compressed bytes.
    if (transfer && !IsToken(*transfer, "chunked"))
        return Refuse(501, "the only transfer coding taken is chunked"), false;
    // "Content-Length: 0" counts as no body yet satisfies the length demanded below; a POST with
    // neither header gets 411.
    hasBody_ = head_->chunked() || head_->content_length().value_or(0) > 0;
    const bool sendsBody =
        head.method() == http::verb::post || head.method() == http::verb::put || head.method() == http::verb::patch;
    if (sendsBody && !head_->chunked() && !head_->content_length()) {
        return Refuse(411, "a body needs its Content-Length"), false;
    }
    return true;
}

void HttpSession::ReadBody() {
    const Route& route = *match_.route;
    if (route.bodyToFile && hasBody_) {
        // Carries on from the parsed head with another body type, which leaves head_ spent; the
        // route's bound replaces LargestBody.
        fileBody_.emplace(std::move(*head_));
        fileBody_->body_limit(route.maxBodyBytes);
        // The process id separates processes sharing the folder, the atomic counter separates
        // sessions, and write_new fails on an existing file instead of overwriting it.
        request_.bodyFile = server_.limits_.uploadFolder /
                            ("quorvex-upload-" + std::to_string(getpid()) + "-" + std::to_string(++server_.uploads_));
        error_code opened;
        fileBody_->get().body().open(request_.bodyFile.c_str(), beast::file_mode::write_new, opened);
        if (opened) {
            std::fprintf(stderr, "upload file %s: %s\n", request_.bodyFile.c_str(), opened.message().c_str());
            request_.bodyFile.clear();
            return Refuse(503, "no room for the upload");
        }
        return http::async_read(
            stream_, buffer_, *fileBody_,
            [self = shared_from_this()](error_code error, std::size_t) { self->OnBody(*self->fileBody_, error); });
    }
    stringBody_.emplace(std::move(*head_));
    stringBody_->body_limit(route.maxBodyBytes);
    http::async_read(stream_, buffer_, *stringBody_, [self = shared_from_this()](error_code error, std::size_t) {
        self->OnBody(*self->stringBody_, error);
    });
}

template <typename Parser>
void HttpSession::OnBody(Parser& parser, error_code error) {
    if (error == http::error::body_limit) return Refuse(413, "body larger than this request takes");
    if (error == beast::error::timeout || error == net::error::operation_aborted) return Close();
    if (error) return Refuse(400, "malformed request body");
    if constexpr (std::is_same_v<Parser, http::request_parser<http::string_body>>) {
        request_.body = std::move(parser.get().body());
    } else {
        parser.get().body().close();
    }
    Dispatch();
}

void HttpSession::Dispatch() {
    state_ = State::answering;
    head_.reset();
    // Runs the handler on the I/O thread, where any wait would hold up the other connections that
    // thread serves, so a route that can block must set mayWait.
    if (!match_.route->mayWait) {
        HttpReply reply;
        server_.answerer_.Answer(match_, request_, reply);
        stringBody_.reset();
        return Write(std::move(reply));
    }
    // No socket operation is pending while the worker runs, so the guard keeps context_ from
    // running out of work before the reply is posted.
    net::post(server_.workers_, [self = shared_from_this(), guard = net::make_work_guard(context_)]() {
        HttpReply reply;
        self->server_.answerer_.Answer(self->match_, self->request_, reply);
        // The upload is deleted as soon as Answer returns, so a handler that wants to keep it must
        // move or copy it before then.
        if (!self->request_.bodyFile.empty()) {
            std::error_code ignored;
            std::filesystem::remove(self->request_.bodyFile, ignored);
        }
        net::post(self->stream_.get_executor(), [self, reply = std::move(reply)]() mutable {
            self->stringBody_.reset();
            self->fileBody_.reset();
            self->Write(std::move(reply));
        });
    });
}

void HttpSession::Write(HttpReply reply) {
    state_ = State::answering;
    // Decided once, so that the Connection header and what Send does afterwards agree.
    const bool keepAlive = keepAlive_ && !stopping_ && !server_.stopping_;
    const auto fill = [&](auto& response) {
        response.result(static_cast<unsigned>(reply.status));
        response.set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) response.insert(name, value);
        response.keep_alive(keepAlive);
    };
    if (!reply.bodyFile.empty()) {
        auto response = std::make_shared<http::response<http::file_body>>();
        error_code error;
        response->body().open(reply.bodyFile.c_str(), beast::file_mode::scan, error);
        if (!error) {
            fill(*response);
            response->prepare_payload();
            return Send(std::move(response), keepAlive);
        }
        std::fprintf(stderr, "reply file %s: %s\n", reply.bodyFile.c_str(), error.message().c_str());
        // Starts from a blank reply, so headers meant for the file do not go out with the error.
        reply = HttpReply{};
        ServiceReply::Refuse(reply, 500, "internal error");
    }
    auto response = std::make_shared<http::response<http::string_body>>();
    fill(*response);
    response->body() = std::move(reply.body);
    response->prepare_payload();
    Send(std::move(response), keepAlive);
}

template <typename Response>
void HttpSession::Send(std::shared_ptr<Response> response, bool keepAlive) {
    // Restarts the clock, since the handler may have used up the deadline set in ReadHead.
    stream_.expires_after(server_.limits_.requestTimeout);
    // async_write keeps only a reference, so the handler's copy of the pointer keeps the response
    // alive until it is written.
    http::async_write(stream_, *response,
                      [self = shared_from_this(), response, keepAlive](error_code error, std::size_t) {
                          if (error) return self->Close();
                          if (!keepAlive) return self->Drain();
                          self->WaitForRequest();
                      });
}

void HttpSession::Refuse(int status, std::string_view reason) {
    keepAlive_ = false;
    HttpReply reply;
    ServiceReply::Refuse(reply, status, reason);
    server_.answerer_.Log(request_, reply);
    Write(std::move(reply));
}

// Half-closes, then reads what the client still sends for a moment: closing with unread bytes would reset the
// connection and could destroy the reply before the client reads it.
void HttpSession::Drain() {
    error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    // Set once for the whole drain and not renewed in DrainMore, so a trickling client cannot
    // prolong it.
    stream_.expires_after(kDrainTime);
    DrainMore(0);
}

void HttpSession::DrainMore(std::size_t drained) {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kReadChunk),
                            [self = shared_from_this(), drained](error_code error, std::size_t n) {
                                // With 250,000 bytes dropped, a read of 16,384 makes 266,384,
                                // above the 262,144 allowed, and the connection closes. The
                                // client's own close arrives as an error and ends the drain too.
                                if (error || drained + n > kMaxDrained) return self->Close();
                                self->DrainMore(drained + n);
                            });
}

// Errors are ignored because the client may already be gone. No new step is started, so the last
// shared_ptr can go and the destructor unregisters the session.
void HttpSession::Close() {
    error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    stream_.socket().close(ignored);
}

}  // namespace qv::web
