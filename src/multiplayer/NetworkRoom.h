#pragma once

#include <memory>

#include "core/ServiceInterfaces.h"
#include "multiplayer/RoomLink.h"

namespace qv {

// The room game service: the link to the realtime room service at the settings' address, made the first
// time the race asks for it, and the room operations the runner needs, done by the scene's NetworkMagnager.
// Without an address there is no link and the dialogs say so.
class NetworkRoom final : public RoomService {
public:
    NetworkRoom();
    // Over a link of the caller's (tests).
    explicit NetworkRoom(std::unique_ptr<RoomLink> link);
    ~NetworkRoom() override;

    void ResetRoom() override;
    void CancelRoom() override;
    RoomLink* Link() override;

private:
    std::unique_ptr<RoomLink> link_;
};

}  // namespace qv
