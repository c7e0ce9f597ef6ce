/*
 * Binds an ENet host to a loopback port the system picks and hands each received packet back to
 * the peer it came from. The constructor finishes the host and port before it starts the thread,
 * and the destructor joins that thread before destroying the host it uses.
 */
#include "EchoServer.h"

#include <stdexcept>

#include "platform/net/EnetLibrary.h"
#include "platform/net/RoomWire.h"

namespace qv::bench {

EchoServer::EchoServer() {
    EnetLibrary::Ready();
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = 0;
    host_ = enet_host_create(&address, 4095, 1, 0, 0);
    if (!host_) throw std::runtime_error("the echo server cannot listen");
    host_->maximumPacketSize = wire::kMaxMessageBytes;
    // The same socket buffers as a room node's, so the two differ only in what they do with a packet.
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, 4 * 1024 * 1024);
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    thread_ = std::thread([this] { Run(); });
}

EchoServer::~EchoServer() {
    stopping_ = true;
    thread_.join();
    enet_host_destroy(host_);
}

void EchoServer::Run() {
    ENetEvent event;
    while (!stopping_) {
        int result = enet_host_service(host_, &event, 10);
        while (result > 0) {
            // The received packet itself is queued again, uncopied: a successful send passes it to
            // ENet, which frees it later, while a failed one leaves it ours to destroy.
            if (event.type == ENET_EVENT_TYPE_RECEIVE && enet_peer_send(event.peer, 0, event.packet) != 0) {
                enet_packet_destroy(event.packet);
            }
            result = enet_host_service(host_, &event, 0);
        }
        enet_host_flush(host_);
    }
}

}  // namespace qv::bench
