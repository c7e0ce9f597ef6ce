/*
 * Runs two room service nodes against one Redis and checks that players on either node see one set
 * of rooms. The fixture brings up Redis and then the nodes; each test connects players to a chosen
 * node and pumps their clients until an expected event or state shows up. Client calls return at
 * once, and their results come later through pumping. Tests then compare recorded events, room
 * state and node logs to tell a local join from a redirected one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RedisProcess.h"
#include "RoomsProcess.h"
#include "TestPlayer.h"

namespace qv::rooms::test {
namespace {

using namespace std::chrono_literals;

// Two nodes sharing one Redis. A player may start on either; the room it wants may be on the other.
class MultiNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(redis.Ready());
        ASSERT_FALSE(east.Address().empty()) << east.Log();
        ASSERT_FALSE(west.Address().empty()) << west.Log();
    }
    void Enter(TestPlayer& player, const RoomsProcess& node) {
        ASSERT_TRUE(player.Connect(node.Address()));
        ASSERT_TRUE(PumpUntil({&player}, [&] { return player.client.InLobby(); }));
    }
    // Call it after Enter: the failure message reads the last recorded event, and the lobby event
    // guarantees there is one.
    void Create(TestPlayer& player, const std::string& name) {
        ASSERT_TRUE(player.client.CreateRoom(name));
        ASSERT_TRUE(PumpUntil({&player}, [&] { return player.client.InRoom(); })) << player.events.back();
    }
    // Clears the events first, so a list from an earlier call cannot satisfy the wait; whatever
    // the player had recorded is lost. Sorting by name lets callers compare without depending on
    // the order of the nodes. EXPECT is used because ASSERT cannot return from a function with a
    // result.
    std::vector<RoomSummary> ListSeenBy(TestPlayer& player) {
        player.events.clear();
        EXPECT_TRUE(player.client.RequestRoomList());
        EXPECT_TRUE(PumpUntil({&player}, [&] { return player.Saw("list"); }));
        std::vector<RoomSummary> rooms = player.client.RoomList();
        std::sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        return rooms;
    }

    // Must stay declared before the nodes: their initializers read its port through Url(), and
    // reverse destruction keeps Redis up until both node objects are gone.
    RedisProcess redis;
    RoomsProcess east{{"--redis", redis.Url()}};
    RoomsProcess west{{"--redis", redis.Url()}};
};

TEST_F(MultiNodeTest, AJoinOfARoomOnTheOtherNodeIsRedirectedThereAndTheRaceRunsThere) {
    TestPlayer master("A"), joiner("B");
    Enter(master, east);
    Enter(joiner, west);
    Create(master, "shared");
    ASSERT_TRUE(joiner.client.JoinRoom("shared"));
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return joiner.client.InRoom() && master.Saw("entered B"); }));
    // An exact match, so a second "lobby" from entering the east node would fail here.
    EXPECT_EQ(joiner.events, (std::vector<std::string>{"lobby", "joined"})) << "the redirect is the client's own";
    EXPECT_EQ(joiner.client.CurrentRoom().masterId, master.client.LocalPlayerId());
    ASSERT_TRUE(joiner.client.Call(RoomTarget::master, "AskJoinRoom", {std::string("B")}));
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return !master.calls.empty(); })) << east.Log() << west.Log();
    EXPECT_EQ(master.calls[0].method, "AskJoinRoom");

    TestPlayer rival("C");
    Enter(rival, west);
    // The rival is on west while "shared" lives on east, so the refusal below shows that names are
    // unique across both nodes.
    ASSERT_TRUE(rival.client.CreateRoom("shared")) << "the name is only checked by the nodes";
    ASSERT_TRUE(PumpUntil({&rival}, [&] { return rival.Saw("create failed a room of that name exists"); }));
}

TEST_F(MultiNodeTest, AJoinRefusedOnTheOtherNodeFailsAsAJoinAndLeavesThePlayerInThatNodesLobby) {
    TestPlayer master("A"), joiner("B"), late("C");
    Enter(master, east);
    Enter(joiner, east);
    Create(master, "full");
    ASSERT_TRUE(joiner.client.JoinRoom("full"));
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return joiner.client.InRoom(); }));
    Enter(late, west);
    ASSERT_TRUE(late.client.JoinRoom("full"));
    ASSERT_TRUE(PumpUntil({&late}, [&] { return late.SawPrefix("join failed"); }));
    EXPECT_EQ(late.events, (std::vector<std::string>{"lobby", "join failed the room is full"}));
    EXPECT_TRUE(late.client.InLobby());
    Create(late, "");
    // The master and the joiner were the first two to connect to east, so the redirected player is
    // the third. The trailing space keeps "connect 30" from matching.
    EXPECT_NE(east.Log().find("connect 3 "), std::string::npos) << "the player is on the room's node now";
}

TEST_F(MultiNodeTest, ARandomJoinFindsAWaitingRoomOnTheOtherNodeAndTheListIsTheUnion) {
    TestPlayer waiting("A"), searcher("B"), other("C"), viewer("D");
    Enter(waiting, east);
    Create(waiting, "");
    Enter(other, west);
    Create(other, "west-room");
    Enter(viewer, west);
    // Both rooms hold one player of two. The expected order needs the generated name to sort
    // before "west-room".
    EXPECT_EQ(ListSeenBy(viewer),
              (std::vector<RoomSummary>{{waiting.client.CurrentRoom().name, 1, 2}, {"west-room", 1, 2}}));

    // West's own open room comes first; once it is full, the search goes east.
    Enter(searcher, west);
    ASSERT_TRUE(searcher.client.JoinRandomRoom());
    ASSERT_TRUE(PumpUntil({&searcher, &other}, [&] { return searcher.client.InRoom(); }));
    EXPECT_EQ(searcher.client.CurrentRoom().name, "west-room");
    ASSERT_TRUE(viewer.client.JoinRandomRoom());
    ASSERT_TRUE(PumpUntil({&viewer, &waiting}, [&] { return viewer.client.InRoom(); }));
    EXPECT_EQ(viewer.client.CurrentRoom().name, waiting.client.CurrentRoom().name);
    EXPECT_NE(waiting.client.CurrentRoom().name.find("room-"), std::string::npos);
}

TEST_F(MultiNodeTest, ADeadNodesRoomsLeaveTheDirectoryWithinSeconds) {
    TestPlayer doomed("A"), viewer("B");
    Enter(doomed, east);
    Create(doomed, "doomed");
    Enter(viewer, west);
    ASSERT_EQ(ListSeenBy(viewer).size(), 1u);
    // A killed node cannot withdraw its own rooms, so they have to vanish without its help.
    east.Kill();
    const auto killed = std::chrono::steady_clock::now();
    bool gone = false;
    // The 10 s bound ends the loop if the room never goes; the stricter 7 s limit is asserted
    // afterwards.
    while (!gone && std::chrono::steady_clock::now() - killed < 10s) {
        PumpFor({&viewer}, 250ms);
        gone = ListSeenBy(viewer).empty();
    }
    EXPECT_TRUE(gone);
    EXPECT_LT(std::chrono::steady_clock::now() - killed, 7s);
    ASSERT_TRUE(viewer.client.JoinRoom("doomed"));
    ASSERT_TRUE(PumpUntil({&viewer}, [&] { return viewer.SawPrefix("join failed"); }));
    EXPECT_TRUE(viewer.Saw("join failed no room of that name"));
}

}  // namespace
}  // namespace qv::rooms::test
