/*
 * Creates the room link on demand and forwards the room operations to the scene's manager, doing
 * nothing when there is none.
 */
#include "multiplayer/NetworkRoom.h"

#include <utility>

#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RoomClientLink.h"
#include "online/OnlineSettings.h"

namespace qv {

NetworkRoom::NetworkRoom() = default;
NetworkRoom::NetworkRoom(std::unique_ptr<RoomLink> link) : link_(std::move(link)) {}
NetworkRoom::~NetworkRoom() = default;

void NetworkRoom::ResetRoom() {
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->ResetRoom();
}

void NetworkRoom::CancelRoom() {
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->CancelRoom();
}

RoomLink* NetworkRoom::Link() {
    // A link given to the constructor is kept. An empty address is tested again on the next call.
    if (link_ == nullptr && !OnlineSettings::roomsAddress.empty())
        link_ = std::make_unique<RoomClientLink>(OnlineSettings::roomsAddress);
    return link_.get();
}

}  // namespace qv
