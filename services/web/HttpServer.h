#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "web/ConnectionLimiter.h"
#include "web/Router.h"
#include "web/TrustedProxies.h"

namespace qv::web {

class HttpSession;

// What a server may spend on its clients. Every bound holds before anything past it is read.
struct HttpLimits {
    // From a request's first byte until its head and body are in; and for writing its reply.
    std::chrono::milliseconds requestTimeout{10'000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{5'000};
    std::size_t maxHeaderBytes = 8 * 1024;
    std::size_t maxConnections = 10'000;
    std::size_t maxConnectionsPerAddress = 256;
    // Threads reading and writing sockets; 0: one per core this process may run on.
    int ioThreads = 0;
    // Threads running handlers, which may wait for storage.
    int workerThreads = 64;
    // Where routes that take bodies as files get them.
    std::filesystem::path uploadFolder = std::filesystem::temp_directory_path();
};

// What the server asks of the service for each request.
class RequestAnswerer {
public:
    virtual ~RequestAnswerer() = default;
    // With the head read, before any body: false with the refusal written to `reply` ends the request there.
    virtual bool Admit(const Router::Match& match, const HttpRequest& head, bool hasBody, HttpReply& reply) = 0;
    // The whole request, on a worker thread; refusals and storage failures are written as replies.
    virtual void Answer(const Router::Match& match, const HttpRequest& request, HttpReply& reply) = 0;
    // A request ended before its handler: refused by the server or by Admit.
    virtual void Log(const HttpRequest& request, const HttpReply& reply) = 0;
};

// HTTP/1.1 over Asio with a strict parser: sockets are served by a few threads that never wait for storage,
// each connection answers its requests one after another (so pipelined ones in order), and connections are
// refused at accept past the bounds per address and in all.
class HttpServer {
public:
    HttpServer(const Router& router, RequestAnswerer& answerer, HttpLimits limits, TrustedProxies proxies);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on `address`:`port` (0: a free one) and returns the port; throws when it cannot.
    int Bind(const std::string& address, int port);
    // Serves until Stop, then returns once the requests under way are answered.
    void Run();
    // Safe from any thread.
    void Stop();

    std::size_t OpenConnections() const { return connections_.Open(); }

private:
    friend class HttpSession;

    void Accept();
    void OnAccept(boost::system::error_code error, boost::asio::ip::tcp::socket socket);
    std::list<std::weak_ptr<HttpSession>>::iterator Register(const std::shared_ptr<HttpSession>& session);
    void Unregister(std::list<std::weak_ptr<HttpSession>>::iterator entry);
    static int CoresAvailable();

    const Router& router_;
    RequestAnswerer& answerer_;
    const HttpLimits limits_;
    const TrustedProxies proxies_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer acceptRetry_;
    boost::asio::thread_pool workers_;
    ConnectionLimiter connections_;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::uint64_t> uploads_ = 0;
    std::mutex sessionsMutex_;
    std::list<std::weak_ptr<HttpSession>> sessions_;
};

}  // namespace qv::web
