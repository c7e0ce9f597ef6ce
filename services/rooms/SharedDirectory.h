#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/RoomTypes.h"

namespace qv::rooms {

// A room as the nodes sharing a directory see it.
struct DirectoryRoom {
    RoomSummary summary;
    bool open = true;
    std::string node;  // the address its clients connect to
};

// The rooms of the other nodes of a service, and a claim on room names across all of them. A node alone has
// none (NoSharedDirectory): its lobby's own rooms are the whole directory.
class SharedDirectory {
public:
    virtual ~SharedDirectory() = default;
    // Reserves a name for a room of this node; false when any node holds it.
    virtual bool Claim(std::string_view name) = 0;
    // Tells the other nodes of a room of this node as it is now, or that it is gone.
    virtual void Publish(const DirectoryRoom& room) = 0;
    virtual void Withdraw(std::string_view name) = 0;
    // Another node's room of that name.
    virtual std::optional<DirectoryRoom> Find(std::string_view name) = 0;
    // Another node's open room with space, for a random join.
    virtual std::optional<DirectoryRoom> FindWaiting() = 0;
    // Up to `limit` open rooms of the other nodes.
    virtual std::vector<RoomSummary> OtherRooms(std::size_t limit) = 0;
    // Called about once a second: keeps this node's rooms alive in the directory.
    virtual void Renew() = 0;
};

class NoSharedDirectory final : public SharedDirectory {
public:
    bool Claim(std::string_view) override { return true; }
    void Publish(const DirectoryRoom&) override {}
    void Withdraw(std::string_view) override {}
    std::optional<DirectoryRoom> Find(std::string_view) override { return std::nullopt; }
    std::optional<DirectoryRoom> FindWaiting() override { return std::nullopt; }
    std::vector<RoomSummary> OtherRooms(std::size_t) override { return {}; }
    void Renew() override {}
};

}  // namespace qv::rooms
