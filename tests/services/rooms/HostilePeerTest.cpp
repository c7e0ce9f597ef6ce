/*
 * Starts a rooms service and sets two kinds of peer on it: TestPlayer goes through the ordinary
 * client and records its events and calls, while RawPeer sends chosen bytes and keeps the replies.
 * The fixture takes its pair through lobby, room and a shared object in that order, waiting after
 * each step because the next one needs it. Once a misbehaving peer has been dealt with,
 * ExpectPairUndisturbed passes one call between the pair and compares what both have seen. The
 * rate limit test runs apart from the fixture, since its service needs options of its own.
 */
#include <gtest/gtest.h>

#include "RawPeer.h"
#include "RoomsProcess.h"
#include "TestPlayer.h"

namespace qv::rooms::test {
namespace {

using namespace std::chrono_literals;
using namespace wire;

// Taking a ClientMessage lets the cases hand in a Hello or a JoinRoom directly, as each converts
// to it.
std::vector<std::uint8_t> Bytes(const ClientMessage& message) { return Encode(message); }

// Two honest players race in one room while a hostile peer, in a room of its own or in none, sends what no
// client sends. Each breaker is dropped with its reason logged; the two honest players see nothing of it.
class HostilePeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(node.Address().empty());
        for (TestPlayer* player : {&master, &joiner}) {
            ASSERT_TRUE(player->Connect(node.Address()));
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on the
        // pair, the room and the object being there.
        ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return master.client.InLobby() && joiner.client.InLobby(); }));
        master.client.CreateRoom("race");
        ASSERT_TRUE(PumpUntil({&master}, [&] { return master.client.InRoom(); }));
        joiner.client.JoinRoom("race");
        ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return joiner.client.InRoom(); }));
        object = master.client.Instantiate("PreSyncServer")->id;
        // Waits until the joiner has its copy as well; otherwise the object's arrival could fall
        // into a later check of the joiner's events.
        ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return joiner.client.FindObject("PreSyncServer(Clone)"); }));
    }

    // The honest pair still exchange a call and see only each other's.
    void ExpectPairUndisturbed(const std::string& label) {
        // Only the calls are cleared. The events are kept from the start, so the full list
        // compared below shows anything extra that has happened since SetUp.
        master.calls.clear();
        joiner.calls.clear();
        ASSERT_TRUE(master.client.Call(RoomTarget::others, "SendSyncServer")) << label;
        ASSERT_TRUE(PumpUntil({&master, &joiner}, [&] { return !joiner.calls.empty(); })) << label;
        // The wait above ends at the first call; this extra time lets a second, unwanted one
        // arrive before the count is checked.
        PumpFor({&master, &joiner}, 50ms);
        EXPECT_TRUE(master.calls.empty()) << label;
        ASSERT_EQ(joiner.calls.size(), 1u) << label;
        EXPECT_EQ(joiner.calls[0].senderId, master.client.LocalPlayerId()) << label;
        EXPECT_TRUE(master.client.InRoom() && joiner.client.InRoom()) << label;
        EXPECT_EQ(joiner.events, (std::vector<std::string>{"lobby", "joined", "object PreSyncServer(Clone)"})) << label;
    }

    RoomsProcess node;
    TestPlayer master{"A"}, joiner{"B"};
    RoomObjectId object = 0;
};

TEST_F(HostilePeerTest, ProtocolBreakersAreDroppedWithTheirReasonLoggedAndReachNobody) {
    struct Case {
        std::string label;
        bool greet;
        bool ownRoom;  // the breaker first makes a room of its own
        std::vector<std::vector<std::uint8_t>> messages;
        std::string reason;
    };
    std::vector<std::uint8_t> truncated = Bytes(Hello{"v1.0", "raw"});
    // The player name is the last thing in a greeting, so dropping one byte leaves it shorter than
    // announced.
    truncated.pop_back();
    std::vector<std::uint8_t> inflated = Bytes(JoinRoom{"race"});
    // These two bytes hold the name's length. Both at 0xff announce 65535 bytes, far beyond the
    // limit of 64, although only "race" follows.
    inflated[2] = 0xff;
    inflated[3] = 0xff;
    // The first case opens with 0xde, which is 222, the version its reason quotes. No two cases
    // share a reason, so a match in the node's log cannot come from an earlier case.
    const Case cases[] = {
        {"garbage", false, false, {{0xde, 0xad, 0xbe, 0xef}}, "wire version 222, not 1"},
        {"a request before the greeting", false, false, {Bytes(JoinRoom{"race"})}, "a request before the greeting"},
        {"a truncated greeting", false, false, {truncated}, "truncated player name"},
        {"a name longer than it may be", true, false, {inflated}, "room name longer than 64 bytes"},
        {"a second greeting", true, false, {Bytes(Hello{"v1.0", "again"})}, "a second greeting"},
        {"a call outside a room",
         true,
         false,
         {Bytes(SendCall{RoomTarget::all, 1, "SendStartGame", {}})},
         "a remote call outside a room"},
        {"a stream for another room's object",
         true,
         true,
         {Bytes(SendStream{object, {std::int32_t{1}}})},
         "a stream for an object it does not own in its room"},
        {"destroying another room's object",
         true,
         true,
         {Bytes(DestroyObject{object})},
         "destroying an object it does not own in its room"},
        {"an object under another player's id",
         true,
         true,
         {Bytes(CreateObject{object + 1, "PreSyncServer"})},
         "an object id of another player"},
        {"a service message sent the wrong way",
         true,
         false,
         {Encode(ServiceMessage{LeftRoom{}})},
         "unknown message kind 137"},
    };
    for (const Case& c : cases) {
        RawPeer hostile(node.Address());
        ASSERT_TRUE(hostile.Connected()) << c.label;
        if (c.greet) hostile.Greet();
        if (c.ownRoom) {
            // The ownership cases need the breaker inside a room, since acting outside one can be
            // refused for that alone. Its label makes the room name unique to the case.
            hostile.Send(Bytes(CreateRoom{"elsewhere-" + c.label, 2}));
            hostile.Serve(100ms);
        }
        for (const auto& message : c.messages) hostile.Send(message);
        EXPECT_TRUE(hostile.WaitDisconnected(3s)) << c.label;
        ASSERT_FALSE(hostile.received.empty()) << c.label;
        // The refusal has to be the last message received, so the peer learns the reason before it
        // is cut off. get_if gives null if something else came last.
        const auto* refused = std::get_if<Refused>(&hostile.received.back());
        ASSERT_TRUE(refused) << c.label;
        EXPECT_EQ(refused->reason, c.reason) << c.label;
        EXPECT_NE(node.Log().find(": " + c.reason), std::string::npos) << c.label << "\n" << node.Log();
        ExpectPairUndisturbed(c.label);
    }
}

TEST_F(HostilePeerTest, MessagesOutOfOrderAreRefusedNotObeyedAndOneOverTheBoundNeverArrives) {
    RawPeer late(node.Address());
    ASSERT_TRUE(late.Connected());
    late.Greet();
    late.Send(Bytes(JoinRoom{"race"}));
    // The room is full: the join is refused, and a call afterwards is a call outside a room.
    late.Send(Bytes(SendCall{RoomTarget::all, 1, "SendStartGame", {}}));
    EXPECT_TRUE(late.WaitDisconnected(3s));
    // The welcome, the failed join and the refusal, in that order. A full room fails only the
    // request and leaves the connection open; it is the call after it that gets the peer dropped.
    ASSERT_EQ(late.received.size(), 3u);
    const auto* failed = std::get_if<RequestFailed>(&late.received[1]);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason, "the room is full");
    EXPECT_TRUE(std::holds_alternative<Refused>(late.received[2]));
    ExpectPairUndisturbed("after a late joiner's call");

    // ENet refuses a packet longer than the wire format allows while reassembling it, before it takes memory:
    // nothing is delivered, and the peer's connection stalls behind it.
    RawPeer huge(node.Address());
    ASSERT_TRUE(huge.Connected());
    huge.Greet();
    std::vector<std::uint8_t> oversized = Bytes(CreateRoom{"x", 2});
    // Starts as a valid request and is padded with zeros to 1024 bytes over the limit, so its size
    // is what sets it apart.
    oversized.resize(kMaxMessageBytes + 1024, 0);
    huge.Send(oversized);
    huge.Send(Bytes(JoinRoom{"race"}));
    huge.Serve(300ms);
    ExpectPairUndisturbed("after an oversized message");
    // Had the join behind the oversized packet got through, its answer would be a second message
    // here.
    ASSERT_EQ(huge.received.size(), 1u) << "only the welcome";
}

TEST_F(HostilePeerTest, APeerThatNeverGreetsLosesItsSlot) {
    RawPeer silent(node.Address());
    ASSERT_TRUE(silent.Connected());
    const auto start = std::chrono::steady_clock::now();
    bool dropped = false;
    // Polls in short turns instead of one long wait, so that the honest pair keep being pumped
    // meanwhile. The limit of 8 s leaves ample room beyond the 3 s the service allows for a
    // greeting.
    while (!dropped && std::chrono::steady_clock::now() - start < 8s) {
        PumpFor({&master, &joiner}, 100ms);
        dropped = silent.WaitDisconnected(10ms);
    }
    EXPECT_TRUE(dropped);
    EXPECT_NE(node.Log().find(": no greeting within 3 s"), std::string::npos) << node.Log();
    ExpectPairUndisturbed("after a silent peer");
}

TEST(RoomRateLimitTest, APeerOverItsRateIsDroppedAndItsRoomPartnerHearsItLeft) {
    RoomsProcess node({"--rate-messages", "5", "--burst-messages", "10"});
    TestPlayer flooder("F"), partner("P");
    ASSERT_TRUE(flooder.Connect(node.Address()) && partner.Connect(node.Address()));
    ASSERT_TRUE(PumpUntil({&flooder, &partner}, [&] { return flooder.client.InLobby() && partner.client.InLobby(); }));
    flooder.client.CreateRoom("r");
    ASSERT_TRUE(PumpUntil({&flooder}, [&] { return flooder.client.InRoom(); }));
    partner.client.JoinRoom("r");
    ASSERT_TRUE(PumpUntil({&flooder, &partner}, [&] { return partner.client.InRoom(); }));
    // The 30 calls are made in one go, well over the burst of 10, with no time between them for
    // the allowance to recover.
    for (int i = 0; i < 30; ++i) flooder.client.Call(RoomTarget::others, "SendSyncAvatar", {std::int32_t{i}});
    ASSERT_TRUE(PumpUntil({&flooder, &partner}, [&] { return flooder.SawPrefix("lost"); }));
    EXPECT_TRUE(flooder.Saw("lost over the rate limit"));
    // The flooder is already gone, so only the partner is pumped until it hears of the departure.
    ASSERT_TRUE(PumpUntil({&partner}, [&] { return partner.Saw("player left F"); }));
    // Some calls may arrive before the limit is reached, so the test asks only that not all 30
    // did.
    EXPECT_LT(partner.calls.size(), 30u);
    EXPECT_NE(node.Log().find("over the rate limit"), std::string::npos);
}

}  // namespace
}  // namespace qv::rooms::test
