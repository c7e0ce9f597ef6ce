#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "web/ConnectionLimiter.h"
#include "web/HttpServer.h"

namespace qv::web {

// One connection: waits (idle deadline) for a request's first byte, reads its head and body (one deadline for
// both, parser limits from the route), hands it to a worker, writes the reply, and starts over on the same
// buffer, so requests that came pipelined are answered in order and none is dropped.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(HttpServer& server, boost::asio::ip::tcp::socket socket, std::string peer,
                ConnectionLimiter::Ticket ticket);
    ~HttpSession();

    void Start(std::list<std::weak_ptr<HttpSession>>::iterator entry);
    // Ends the connection once the request under way, if any, is answered. Safe from any thread.
    void Stop();

private:
    enum class State { idle, reading, answering };

    void WaitForRequest();
    void ReadHead();
    void OnHead(boost::system::error_code error);
    void ReadBody();
    template <typename Parser>
    void OnBody(Parser& parser, boost::system::error_code error);
    // True when the head may go on to its body; false once it is refused.
    bool CheckHead();
    void Dispatch();
    void Write(HttpReply reply);
    template <typename Response>
    void Send(std::shared_ptr<Response> response, bool keepAlive);
    // Answers and closes: the rest of what the client sent cannot be trusted to be in step.
    void Refuse(int status, std::string_view reason);
    void Close();
    void Drain();
    void DrainMore(std::size_t drained);

    HttpServer& server_;
    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    const std::string peer_;
    const ConnectionLimiter::Ticket ticket_;
    std::list<std::weak_ptr<HttpSession>>::iterator entry_;
    bool registered_ = false;
    State state_ = State::idle;
    bool stopping_ = false;
    bool keepAlive_ = true;
    bool hasBody_ = false;
    std::optional<boost::beast::http::request_parser<boost::beast::http::empty_body>> head_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> stringBody_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::file_body>> fileBody_;
    HttpRequest request_;
    Router::Match match_;
};

}  // namespace qv::web
