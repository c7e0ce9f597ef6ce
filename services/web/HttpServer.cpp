/*
 * Accepts TCP connections, spreads them over several io_contexts and shuts them down in order.
 * Bind comes first, then Run, which blocks until Stop has taken effect and the contexts have run
 * out of work. Accepting, retrying and stopping all happen on the first context, which one thread
 * runs, so the acceptor and its timer need no lock. The session list has a mutex because it is
 * used from outside that thread too.
 */
#include "web/HttpServer.h"

#include <sched.h>

#include <boost/asio/post.hpp>

#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#include "web/HttpSession.h"

namespace qv::web {
namespace net = boost::asio;
using boost::system::error_code;
using net::ip::tcp;

namespace {

// Out of descriptors or memory at accept: try again shortly rather than spin.
constexpr std::chrono::milliseconds kAcceptRetry{50};

}  // namespace

// The initialisers read limits_ because the parameter is already moved from. That makes member
// order matter: limits_ must be declared before contexts_, and contexts_ before the acceptor and
// timer built on it.
HttpServer::HttpServer(const Router& router, RequestAnswerer& answerer, HttpLimits limits, TrustedProxies proxies)
    : router_(router),
      answerer_(answerer),
      limits_(std::move(limits)),
      proxies_(std::move(proxies)),
      contexts_([this] {
          std::vector<std::unique_ptr<net::io_context>> contexts;
          const int count = limits_.ioThreads > 0 ? limits_.ioThreads : std::max(1, CoresAvailable());
          contexts.reserve(static_cast<std::size_t>(count));
          // The hint of 1 tells Asio that a single thread will run the context, which Run must
          // keep to.
          for (int i = 0; i < count; ++i) contexts.push_back(std::make_unique<net::io_context>(1));
          return contexts;
      }()),
      acceptor_(*contexts_.front()),
      acceptRetry_(*contexts_.front()),
      workers_(static_cast<std::size_t>(limits_.workerThreads < 1 ? 1 : limits_.workerThreads)),
      connections_(limits_.maxConnections, limits_.maxConnectionsPerAddress) {}

HttpServer::~HttpServer() {
    // Drops work not yet begun, then waits for running tasks before the other members go away.
    workers_.stop();
    workers_.join();
}

int HttpServer::CoresAvailable() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // Counts the cores this process may use, so one pinned to two of eight gets 2. The fallback
    // can return 0, which the constructor raises to 1.
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return static_cast<int>(std::thread::hardware_concurrency());
    return CPU_COUNT(&cores);
}

int HttpServer::Bind(const std::string& address, int port) {
    error_code error;
    const net::ip::address ip = net::ip::make_address(address, error);
    if (error) throw std::runtime_error("cannot listen on " + address + ": not an address");
    const tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol(), error);
    // Each step runs only if the ones before it succeeded, so error keeps the first failure.
    if (!error) acceptor_.set_option(net::socket_base::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(net::socket_base::max_listen_connections, error);
    if (error) {
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " + error.message());
    }
    // For port 0 the system picks a free port, so the real one is read back.
    return acceptor_.local_endpoint().port();
}

void HttpServer::Run() {
    // Without these guards a context with no connections would return from run() at once.
    for (const auto& context : contexts_) keepRunning_.push_back(net::make_work_guard(*context));
    net::post(acceptor_.get_executor(), [this] { Accept(); });
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < contexts_.size(); ++i) threads.emplace_back([this, i] { contexts_[i]->run(); });
    contexts_.front()->run();
    for (std::thread& thread : threads) thread.join();
    workers_.join();
}

void HttpServer::Stop() {
    // Posted so that the closing runs on the accepting thread, whichever thread calls Stop.
    net::post(*contexts_.front(), [this] {
        // A second Stop finds the flag already set and does nothing.
        if (stopping_.exchange(true)) return;
        error_code ignored;
        acceptor_.close(ignored);
        acceptRetry_.cancel();
        // Stopped outside the lock: the last reference to a session may go here, and it unregisters itself.
        std::vector<std::shared_ptr<HttpSession>> open;
        {
            const std::scoped_lock lock(sessionsMutex_);
            for (const std::weak_ptr<HttpSession>& entry : sessions_) {
                if (std::shared_ptr<HttpSession> session = entry.lock()) open.push_back(std::move(session));
            }
        }
        for (const std::shared_ptr<HttpSession>& session : open) session->Stop();
        // Each context runs on until its connections are done.
        for (auto& guard : keepRunning_) guard.reset();
    });
}

void HttpServer::Accept() {
    if (stopping_) return;
    // Takes the contexts in turn; the new socket belongs to the chosen one, while the handler
    // still runs on the acceptor's.
    net::io_context& context = *contexts_[nextContext_++ % contexts_.size()];
    acceptor_.async_accept(context, [this, &context](error_code error, tcp::socket socket) {
        OnAccept(error, std::move(socket), context);
    });
}

void HttpServer::OnAccept(error_code error, tcp::socket socket, net::io_context& context) {
    // Stop's work runs on this same context, so no session can be registered after Stop has
    // gathered the open ones.
    if (stopping_ || error == net::error::operation_aborted) return;
    if (error) {
        std::fprintf(stderr, "accept: %s\n", error.message().c_str());
        acceptRetry_.expires_after(kAcceptRetry);
        acceptRetry_.async_wait([this](error_code waited) {
            // Cancelling the timer in Stop sets waited, which ends the retries.
            if (!waited) Accept();
        });
        return;
    }
    const tcp::endpoint remote = socket.remote_endpoint(error);
    std::string peer = error ? std::string() : remote.address().to_string();
    // An IPv4 client on an IPv6 socket is written in plain IPv4 form, so both forms count as one
    // address for the limiter.
    if (remote.address().is_v6() && remote.address().to_v6().is_v4_mapped()) {
        peer = net::ip::make_address_v4(net::ip::v4_mapped, remote.address().to_v6()).to_string();
    }
    ConnectionLimiter::Ticket ticket = error ? nullptr : connections_.Admit(peer);
    // No ticket means that the limiter refused or the peer's address could not be read; accepting
    // goes on either way.
    if (!ticket) {
        socket.close(error);
    } else {
        // Head and body may go out as separate writes; with Nagle on, a reused connection would wait for an ACK.
        socket.set_option(tcp::no_delay(true), error);
        const auto session =
            std::make_shared<HttpSession>(*this, context, std::move(socket), std::move(peer), std::move(ticket));
        // The session is listed before it starts and receives its own list entry, with which it
        // can be unregistered.
        session->Start(Register(session));
    }
    Accept();
}

std::list<std::weak_ptr<HttpSession>>::iterator HttpServer::Register(const std::shared_ptr<HttpSession>& session) {
    const std::scoped_lock lock(sessionsMutex_);
    // The list holds weak pointers, so it keeps no session alive, and a list iterator stays valid
    // while other entries come and go.
    return sessions_.insert(sessions_.end(), session);
}

void HttpServer::Unregister(std::list<std::weak_ptr<HttpSession>>::iterator entry) {
    const std::scoped_lock lock(sessionsMutex_);
    sessions_.erase(entry);
}

}  // namespace qv::web
