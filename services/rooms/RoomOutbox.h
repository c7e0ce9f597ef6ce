#pragma once

#include "platform/net/RoomWire.h"

namespace qv::rooms {

// Where the lobby's answers go: the node sends them to the player's connection.
class RoomOutbox {
public:
    virtual ~RoomOutbox() = default;
    virtual void Send(RoomPlayerId player, const wire::ServiceMessage& message) = 0;
};

}  // namespace qv::rooms
