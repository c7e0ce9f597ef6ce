/*
 * Exercises the room client against one real node: connecting, finding and creating rooms, remote
 * calls, object streams, and the ways a connection ends. A client call's return value says whether
 * the client accepted the request; the node's answer arrives later, while the client is pumped, as
 * an event or a change of state. The tests therefore alternate a request with a wait for its
 * effect, and pump every player whose state must change. Negative checks either expect false
 * straight from the call or wait for a failure event with its exact reason.
 */
#include <gtest/gtest.h>

#include "RoomsProcess.h"
#include "TestPlayer.h"

namespace qv::rooms::test {
namespace {

using namespace std::chrono_literals;

class RoomClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(node.Address().empty()) << node.Log(); }

    void Enter(TestPlayer& player) {
        ASSERT_TRUE(player.Connect(node.Address()));
        ASSERT_TRUE(PumpUntil({&player}, [&] { return player.client.InLobby(); })) << player.events.size();
    }
    // `master` creates a room of that name (empty: the service names it) and `joiner` joins it.
    void Pair(TestPlayer& master, TestPlayer& joiner, const std::string& name = "") {
        Enter(master);
        Enter(joiner);
        ASSERT_TRUE(master.client.CreateRoom(name));
        ASSERT_TRUE(PumpUntil({&master}, [&] { return master.client.InRoom(); }));
        // Uses the name the master's client reports, because with an empty `name` it is known only
        // after the node has created the room.
        ASSERT_TRUE(joiner.client.JoinRoom(master.client.CurrentRoom().name));
        // The two clients learn of the join through separate connections, so both views are
        // awaited; otherwise a test could start while the master still sees itself alone.
        ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] {
            return joiner.client.InRoom() && master.client.CurrentRoom().players.size() == 2;
        }));
    }

    // The test framework builds a new fixture for each test, so each starts with a fresh node and
    // no rooms left by another.
    RoomsProcess node;
};

TEST_F(RoomClientTest, ConnectsWithTheGameVersionAndAnotherIsRefusedWithAReason) {
    TestPlayer current("A"), old("B");
    Enter(current);
    EXPECT_TRUE(current.Saw("lobby"));
    EXPECT_NE(current.client.LocalPlayerId(), 0u);
    EXPECT_EQ(current.client.SendRate(), 20);
    // Gives the connection some time to measure a round trip before it is read.
    PumpFor({&current}, 300ms);
    EXPECT_GE(current.client.RoundTripMilliseconds(), 0);
    EXPECT_LT(current.client.RoundTripMilliseconds(), 500);

    ASSERT_TRUE(old.Connect(node.Address(), "v0.9"));
    ASSERT_TRUE(PumpUntil({&old}, [&] { return !old.events.empty(); }));
    // The refusal is the sole event: a player with the wrong version never reaches the lobby.
    EXPECT_EQ(old.events, std::vector<std::string>{"failed the room service runs v1.0; this game is v0.9"});
    EXPECT_FALSE(old.client.IsConnected());
    EXPECT_NE(node.Log().find(": the room service runs v1.0; this game is v0.9"), std::string::npos) << node.Log();
}

TEST_F(RoomClientTest, NoAnswerAtTheAddressFailsTheConnection) {
    TestPlayer player("A");
    // Read before the kill, since the expected failure message must contain the same address.
    const std::string address = node.Address();
    node.Kill();
    // Connect succeeds even with nobody listening: it only starts the attempt, and the failure is
    // reported later as an event. The malformed address at the end is different, as its port is no
    // number and Connect itself returns false.
    ASSERT_TRUE(player.Connect(address));
    EXPECT_TRUE(player.client.IsConnecting());
    ASSERT_TRUE(PumpUntil(
        {&player}, [&] { return !player.events.empty(); }, 15s));
    EXPECT_EQ(player.events, std::vector<std::string>{"failed no answer from the room service at " + address});
    EXPECT_FALSE(player.Connect("no-port-here:x"));
}

TEST_F(RoomClientTest, TwoSearchersMeetInTheRoomOneOfThemCreated) {
    TestPlayer first("A"), second("B"), third("C");
    Enter(first);
    Enter(second);
    Enter(third);
    ASSERT_TRUE(first.client.JoinRandomRoom());
    EXPECT_FALSE(first.client.InLobby()) << "a join is under way";
    ASSERT_TRUE(PumpUntil({&first}, [&] { return first.SawPrefix("random failed"); }));
    EXPECT_TRUE(first.Saw("random failed no open room"));
    // A failed random join puts the player back in the lobby, which is what allows the CreateRoom
    // that follows.
    EXPECT_TRUE(first.client.InLobby());

    ASSERT_TRUE(first.client.CreateRoom(""));
    ASSERT_TRUE(PumpUntil({&first}, [&] { return first.client.InRoom(); }));
    EXPECT_EQ(first.events, (std::vector<std::string>{"lobby", "random failed no open room", "created", "joined"}));
    EXPECT_TRUE(first.client.IsMaster());
    EXPECT_FALSE(first.client.JoinRandomRoom()) << "already in a room";

    ASSERT_TRUE(second.client.JoinRandomRoom());
    ASSERT_TRUE(PumpUntil({&first, &second}, [&] { return second.client.InRoom() && first.Saw("entered B"); }));
    EXPECT_FALSE(second.Saw("created"));
    EXPECT_FALSE(second.client.IsMaster());
    // Both clients must hold the same picture of the room, with players in order of arrival, so
    // the creator comes first on either side.
    for (const TestPlayer* player : {&first, &second}) {
        const RoomInfo& room = player->client.CurrentRoom();
        EXPECT_EQ(room.name, first.client.CurrentRoom().name);
        EXPECT_EQ(room.maxPlayers, 2);
        EXPECT_EQ(room.masterId, first.client.LocalPlayerId());
        ASSERT_EQ(room.players.size(), 2u);
        EXPECT_EQ(room.players[0], (RoomPlayer{first.client.LocalPlayerId(), "A"}));
        EXPECT_EQ(room.players[1], (RoomPlayer{second.client.LocalPlayerId(), "B"}));
    }

    ASSERT_TRUE(third.client.RequestRoomList());
    ASSERT_TRUE(PumpUntil({&third}, [&] { return third.Saw("list"); }));
    // A full room is still listed, with 2 of 2 players, though a random join passes it over.
    EXPECT_EQ(third.client.RoomList(), (std::vector<RoomSummary>{{first.client.CurrentRoom().name, 2, 2}}));
    ASSERT_TRUE(third.client.JoinRandomRoom());
    ASSERT_TRUE(PumpUntil({&third}, [&] { return third.SawPrefix("random failed"); })) << "the only room is full";
}

TEST_F(RoomClientTest, NamedRoomsRefuseTakenNamesMissingRoomsClosedRoomsAndFullRooms) {
    TestPlayer master("A"), joiner("B"), late("C");
    Enter(master);
    Enter(joiner);
    Enter(late);
    ASSERT_TRUE(master.client.CreateRoom("Quorvex;1"));
    ASSERT_TRUE(PumpUntil({&master}, [&] { return master.client.InRoom(); }));
    EXPECT_EQ(master.client.CurrentRoom().name, "Quorvex;1");

    ASSERT_TRUE(joiner.client.CreateRoom("Quorvex;1"));
    ASSERT_TRUE(PumpUntil({&joiner}, [&] { return joiner.SawPrefix("create failed"); }));
    EXPECT_TRUE(joiner.Saw("create failed a room of that name exists"));
    ASSERT_TRUE(joiner.client.JoinRoom("nobody's"));
    ASSERT_TRUE(PumpUntil({&joiner}, [&] { return joiner.Saw("join failed no room of that name"); }));

    ASSERT_TRUE(master.client.SetRoomOpen(false));
    // Waits until the change has come back to the master. The joiner uses another connection, so
    // without this its join could reach the node before the room is closed.
    ASSERT_TRUE(PumpUntil({&master}, [&] { return !master.client.CurrentRoom().open; }));
    ASSERT_TRUE(joiner.client.JoinRoom("Quorvex;1"));
    ASSERT_TRUE(PumpUntil({&joiner}, [&] { return joiner.Saw("join failed the room is closed"); }));
    ASSERT_TRUE(joiner.client.RequestRoomList());
    ASSERT_TRUE(PumpUntil({&joiner}, [&] { return joiner.Saw("list"); }));
    EXPECT_TRUE(joiner.client.RoomList().empty()) << "a closed room is not listed";
    EXPECT_FALSE(joiner.client.SetRoomOpen(true)) << "only the master opens it";

    ASSERT_TRUE(master.client.SetRoomOpen(true));
    // Gives the reopening time to reach the node ahead of the joiner's request, which travels on a
    // separate connection.
    PumpFor({&master}, 100ms);
    ASSERT_TRUE(joiner.client.JoinRoom("Quorvex;1"));
    ASSERT_TRUE(PumpUntil({&joiner}, [&] { return joiner.client.InRoom(); }));
    ASSERT_TRUE(late.client.JoinRoom("Quorvex;1"));
    ASSERT_TRUE(PumpUntil({&late}, [&] { return late.Saw("join failed the room is full"); }));
    EXPECT_FALSE(master.client.CreateRoom("x", 3)) << "rooms hold at most two";
}

TEST_F(RoomClientTest, RemoteCallsReachTheirTargetWithTheirTypedArguments) {
    TestPlayer master("A"), joiner("B");
    Pair(master, joiner);
    // One value of each of four types, with content that careless encoding would spoil: a negative
    // number, a string holding a semicolon, and bytes that include zero and values above 127.
    const RoomValues arguments{std::int32_t{-7}, 2.5f, std::string("A;B"), std::vector<std::uint8_t>{0xff, 0xd8, 0, 9}};
    // One sender and target with the receivers expected. "others" excludes the sender, "all"
    // includes it, and "master" reaches the master even when the master is the sender.
    struct Case {
        TestPlayer* sender;
        RoomTarget target;
        bool masterGets;
        bool joinerGets;
    };
    const Case cases[] = {
        {&master, RoomTarget::others, false, true}, {&master, RoomTarget::master, true, false},
        {&master, RoomTarget::all, true, true},     {&joiner, RoomTarget::others, true, false},
        {&joiner, RoomTarget::master, true, false}, {&joiner, RoomTarget::all, true, true},
    };
    for (const Case& c : cases) {
        master.calls.clear();
        joiner.calls.clear();
        ASSERT_TRUE(c.sender->client.Call(c.target, "SendSyncAvatar", arguments, 1));
        // Pumps for a fixed time instead of until arrival, because half the point is that a call
        // does not reach the wrong player, and that has no event to wait for.
        PumpFor({&master, &joiner}, 200ms);
        const std::string label = std::string(c.sender == &master ? "master" : "joiner") + " to " +
                                  std::to_string(static_cast<int>(c.target));
        EXPECT_EQ(master.calls.size(), c.masterGets ? 1u : 0u) << label;
        EXPECT_EQ(joiner.calls.size(), c.joinerGets ? 1u : 0u) << label;
        for (const TestPlayer* receiver : {&master, &joiner}) {
            for (const RoomCall& call : receiver->calls) {
                EXPECT_EQ(call.senderId, c.sender->client.LocalPlayerId()) << label;
                EXPECT_EQ(call.viewId, 1) << label;
                EXPECT_EQ(call.method, "SendSyncAvatar") << label;
                EXPECT_EQ(call.arguments, arguments) << label;
            }
        }
    }
    TestPlayer outsider("C");
    Enter(outsider);
    EXPECT_FALSE(outsider.client.Call(RoomTarget::all, "SendStartGame")) << "not in a room";
    EXPECT_FALSE(master.client.Call(RoomTarget::all, std::string(65, 'm'))) << "a method name over its bound";
    // 49 KiB of bytes is 50176, which the client refuses to send.
    EXPECT_FALSE(master.client.Call(RoomTarget::all, "Big", {std::vector<std::uint8_t>(49 * 1024)}));
}

TEST_F(RoomClientTest, AnObjectsStreamIsWrittenByItsOwnerAndReadByTheOtherAtTheSendRate) {
    TestPlayer master("A"), joiner("B");
    Pair(master, joiner);
    // The object's name is the prefab name with "(Clone)" added, and both clients look it up by
    // that full name.
    EXPECT_EQ(master.client.Instantiate("PreSyncServer")->Name(), "PreSyncServer(Clone)");
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return joiner.Saw("object PreSyncServer(Clone)"); }));
    const RoomObject* own = master.client.FindObject("PreSyncServer(Clone)");
    const RoomObject* copy = joiner.client.FindObject("PreSyncServer(Clone)");
    ASSERT_TRUE(own && copy);
    EXPECT_EQ(copy->id, own->id);
    EXPECT_EQ(copy->ownerId, master.client.LocalPlayerId());

    // The owner has a new frame every other step; a step without one sends nothing.
    int steps = 0;
    // Numbers the frames from 1 and is stored in their bytes. Steps 1 and 3 send nothing, step 2
    // sends a frame of 1s and step 4 a frame of 2s, so the reader can tell frames apart by their
    // first byte.
    std::int32_t frame = 0;
    master.client.Observe(own->id, [&](RoomStream& stream) {
        ASSERT_TRUE(stream.IsWriting());
        if (++steps % 2 == 0) stream.Send(std::vector<std::uint8_t>(3000, static_cast<std::uint8_t>(++frame)));
    });
    std::vector<int> received;
    // The reader must be called only for steps that carry a frame; a call for an empty step would
    // fail the size check below.
    joiner.client.Observe(copy->id, [&](RoomStream& stream) {
        ASSERT_TRUE(stream.IsReading());
        const std::optional<std::vector<std::uint8_t>> bytes = stream.ReceiveAs<std::vector<std::uint8_t>>();
        ASSERT_TRUE(bytes && bytes->size() == 3000);
        received.push_back(bytes->front());
        EXPECT_FALSE(stream.Receive()) << "one value a step";
    });
    // At 20 steps a second this gives about 20 steps and 10 frames. The lower bounds are half of
    // that, while the upper bound of 22 leaves little room for stepping too fast.
    PumpFor({&master, &joiner}, 1s);
    EXPECT_GE(steps, 10) << "a crowded machine may miss a few";
    EXPECT_LE(steps, 22) << "20 steps a second";
    ASSERT_GE(received.size(), 5u);
    // The first frame received must be 1, the next 2 and so on, so a lost, repeated or reordered
    // frame fails.
    for (std::size_t i = 0; i < received.size(); ++i) EXPECT_EQ(received[i], static_cast<int>(i + 1)) << "each once";

    // A joiner that comes later finds the objects already there.
    ASSERT_TRUE(joiner.client.LeaveRoom());
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return joiner.client.InLobby(); }));
    EXPECT_TRUE(joiner.client.Objects().empty());
    ASSERT_TRUE(joiner.client.JoinRoom(master.client.CurrentRoom().name));
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return joiner.client.FindObject("PreSyncServer(Clone)"); }));

    // The owner's copy disappears at once, while the other client drops its copy when the node's
    // message arrives.
    ASSERT_TRUE(master.client.Destroy(own->id));
    EXPECT_FALSE(master.client.FindObject("PreSyncServer(Clone)"));
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return !joiner.client.FindObject("PreSyncServer(Clone)"); }));
    EXPECT_TRUE(joiner.Saw("gone PreSyncServer(Clone)"));
}

TEST_F(RoomClientTest, TheMasterLeavingHandsTheRoomToTheOtherAndItsObjectsGo) {
    TestPlayer master("A"), joiner("B"), newcomer("C");
    Pair(master, joiner);
    master.client.Instantiate("PreSyncServer");
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return joiner.client.FindObject("PreSyncServer(Clone)"); }));
    ASSERT_TRUE(master.client.LeaveRoom());
    // Waits for both sides: the leaver's confirmation and the other player's notice arrive
    // independently.
    ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return master.Saw("left room") && joiner.Saw("player left A"); }));
    EXPECT_TRUE(master.client.InLobby());
    EXPECT_TRUE(master.client.CurrentRoom().players.empty());
    EXPECT_TRUE(joiner.client.IsMaster());
    EXPECT_TRUE(joiner.Saw("master me"));
    EXPECT_TRUE(joiner.Saw("gone PreSyncServer(Clone)"));
    EXPECT_EQ(joiner.client.CurrentRoom().players.size(), 1u);

    Enter(newcomer);
    // The remaining player has become master of a room with one free place, so a random join must
    // find that room, not fail.
    ASSERT_TRUE(newcomer.client.JoinRandomRoom());
    ASSERT_TRUE(PumpUntil({&joiner, &newcomer}, [&] { return newcomer.client.InRoom(); })) << "the room is open again";
    EXPECT_EQ(newcomer.client.CurrentRoom().masterId, joiner.client.LocalPlayerId());
}

TEST_F(RoomClientTest, ADisconnectedPlayerLeavesItsRoomAndTheOtherIsTold) {
    TestPlayer master("A"), joiner("B");
    Pair(master, joiner);
    // Takes effect locally at once, without pumping. Only the master is pumped afterwards, since
    // it has to hear of the departure from the node.
    joiner.client.Disconnect();
    EXPECT_FALSE(joiner.client.IsConnected());
    ASSERT_TRUE(PumpUntil({&master}, [&] { return master.Saw("player left B"); }));
    EXPECT_FALSE(joiner.SawPrefix("lost")) << "leaving on purpose is no lost connection";
    EXPECT_NE(node.Log().find("disconnect "), std::string::npos);
}

TEST_F(RoomClientTest, AStoppingNodeTellsItsPlayersAndExitsCleanly) {
    TestPlayer master("A"), joiner("B");
    Pair(master, joiner);
    // Stop returns the node's exit status, so it blocks until the process ends. It runs on its own
    // thread so that this one can keep pumping the players that must receive the notice.
    std::thread stopper([&] { EXPECT_EQ(node.Stop(), 0); });
    const bool told =
        PumpUntil({&master, &joiner}, [&] { return master.SawPrefix("lost") && joiner.SawPrefix("lost"); });
    // Joined before the assertion on `told`: a fatal assertion returns from the test, and
    // destroying a thread that is still joinable terminates the whole program.
    stopper.join();
    ASSERT_TRUE(told);
    EXPECT_TRUE(master.Saw("lost the room service is stopping"));
    EXPECT_FALSE(master.client.IsConnected());
    EXPECT_FALSE(master.client.InRoom());
    EXPECT_NE(node.Log().find("quorvex-rooms: stopped"), std::string::npos) << node.Log();
}

TEST_F(RoomClientTest, ANodeThatDiesIsALostConnectionWithinSeconds) {
    TestPlayer master("A"), joiner("B");
    Pair(master, joiner);
    // A killed node sends no farewell, so the clients must notice its silence. That is why the
    // reason expected below differs from the one given by a node that is stopping.
    node.Kill();
    const auto start = std::chrono::steady_clock::now();
    // The wait allows 15 s so that a slow detection still completes and is then reported by the 8
    // s check.
    ASSERT_TRUE(PumpUntil(
        {&master, &joiner}, [&] { return master.SawPrefix("lost") && joiner.SawPrefix("lost"); }, 15s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    EXPECT_TRUE(joiner.Saw("lost the connection to the room service was lost"));
    EXPECT_FALSE(joiner.client.InRoom());
}

}  // namespace
}  // namespace qv::rooms::test
