/*
 * Plays the room service from the outside to check how one device finds an opponent, shakes hands,
 * starts a race and gets out again. A search connects, tries a random join and opens its own room
 * if that fails; with two players present it counts down. The master then sends SendSyncServer,
 * the joiner answers with SendSyncClient, and the master's SendStartGame starts both sides. The
 * fake link does not change room membership by itself here, so tests set inRoom, master and
 * players before they queue the matching event. The next frame delivers it.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/image/ImageCodec.h"

namespace qv::testing {
namespace {

using Kind = RoomLink::Event::Kind;

class RoomProtocol : public RaceFixture {};

TEST(RoomNames, ImportAndExportKeepEveryEntry) {
    // Going by the results, Import joins a list and Export splits it. Empty entries survive both
    // ways, and an empty text splits into one empty entry, not into an empty list.
    struct Case {
        std::vector<std::string> list;
        std::string joined;
    } const cases[] = {
        {{"Ann", "Bob"}, "Ann;Bob"},
        {{"Ann"}, "Ann"},
        {{"Ann", "", "Bob"}, "Ann;;Bob"},
        {{""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined);
        EXPECT_EQ(NetworkMagnager::ImportDataArray(c.list, ';'), c.joined);
        EXPECT_EQ(NetworkMagnager::ExportDataArray(c.joined, ';'), c.list);
    }
}

// The search: connect, one random join, a room of its own when that fails, and no second search while it
// waits there; two in the room count down 3, 2, 1, 0 and the master starts.
TEST_F(RoomProtocol, ASearcherWhoFindsNoRoomOpensOneWaitsAndCountsDownWhenTheOtherComes) {
    OpenFinder();
    EXPECT_EQ(link.connects, 1);
    Seconds(1);
    EXPECT_EQ(link.randomJoins, 1);
    link.Notify(Kind::joinRandomFailed);
    Seconds(0.1f);
    EXPECT_EQ(link.created, std::vector<std::string>{""}) << "an unnamed room of two";
    // The room state is in place before the events go out, so it is already true when they are
    // handled.
    link.inRoom = link.master = true;
    link.players = 1;
    link.Notify(Kind::createdRoom);
    link.Notify(Kind::joinedRoom);
    Seconds(3);
    EXPECT_EQ(link.randomJoins, 1) << "a waiting player does not search again";
    EXPECT_EQ(Modules::listNamePlayer, std::vector<std::string>{"Ann"});

    // The joiner announces itself to the master, which adds the name and sends the whole list
    // back. Both devices thus hold the same order, master first.
    link.Call("AskJoinRoom", {"Bob"});
    link.players = 2;
    Seconds(1);
    EXPECT_EQ(Modules::listNamePlayer, (std::vector<std::string>{"Ann", "Bob"}));
    ASSERT_NE(link.LastCall("SendJoinRoom"), nullptr);
    EXPECT_EQ(link.LastCall("SendJoinRoom")->Text(), "Ann;Bob");
    EXPECT_EQ(link.CallsOf("SendNullAvatar"), 1) << "no avatar of its own";
    // One second after the second player came the label reads 3, so this first sample belongs to
    // the sequence and three more complete it.
    std::vector<std::string> shown{Countdown()};
    for (int second = 0; second < 3; ++second) {
        Seconds(1);
        shown.push_back(Countdown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_TRUE(link.closed) << "the handshake closes the room";
    // When the count reaches 0 the master creates its own sync object first and then calls
    // SendSyncServer, since the joiner looks that object up on receiving the call.
    EXPECT_EQ(link.objectsMade, std::vector<std::string>{"PreSyncServer"});
    EXPECT_EQ(link.CallsOf("SendSyncServer"), 1);
}

TEST_F(RoomProtocol, TheHandshakeGivesEachSideAWriterAndAReaderAndStartsBothRuns) {
    // The joiner's side: the master's object is there, then step 2 and the start.
    link.connected = link.inRoom = true;
    // The joiner finds the master's object by this name, and its id becomes the reader's objectId.
    // Reader and remote writer have to share one id, because frames are exchanged under it.
    link.objects["PreSyncServer(Clone)"] = 7;
    link.Call("SendSyncServer");
    Seconds(0.02f);
    ASSERT_NE(manager->syncRead, nullptr);
    ASSERT_NE(manager->syncWrite, nullptr);
    EXPECT_FALSE(manager->syncRead->GetComponent<SendViewEnemyNew>()->isWriting);
    EXPECT_EQ(manager->syncRead->GetComponent<SendViewEnemyNew>()->objectId, 7u);
    // The joiner writes through an object of its own, made from the client template, so each
    // direction of the live view has a separate object.
    EXPECT_EQ(link.objectsMade, std::vector<std::string>{"PreSyncClient"});
    ASSERT_NE(link.LastCall("SendSyncClient"), nullptr);
    EXPECT_EQ(link.LastCall("SendSyncClient")->target, RoomLink::Target::master);
    // The joiner does not start when it has answered; it waits for this call from the master.
    link.Call("SendStartGame");
    Seconds(0.02f);
    EXPECT_TRUE(Modules::startViewOnline);
    EXPECT_EQ(mainPage.runsStarted, 1);
}

TEST_F(RoomProtocol, AMissingSyncObjectShowsNoViewButTheStartGoesOn) {
    link.connected = link.inRoom = link.master = true;
    // This is the master's half of the handshake, with no client object registered on the link.
    // The lookup fails and syncRead stays null, but the start still goes to all, so a missing
    // picture does not hold up the race.
    link.Call("SendSyncClient");
    Seconds(0.02f);
    EXPECT_EQ(manager->syncRead, nullptr);
    ASSERT_NE(link.LastCall("SendStartGame"), nullptr);
    EXPECT_EQ(link.LastCall("SendStartGame")->target, RoomLink::Target::all);
}

TEST_F(RoomProtocol, AServiceThatCannotBeReachedIsSaidSoAndTheSearchStops) {
    // The fixture leaves the status label out, so this test adds one before the search begins.
    finder->textStatus = &Child(finder->gameObject(), "Status").AddComponent<Label>();
    OpenFinder();
    link.connected = false;
    // Queued as a full event because it carries a reason, which the dialog shows on a second line
    // below the translated message.
    link.queued.push_back({.kind = Kind::connectFailed, .method = {}, .arguments = {}, .reason = "no answer at fake"});
    Seconds(0.02f);
    EXPECT_EQ(finder->textStatus->text, AllLanguages::Text("onlineNoService") + "\nno answer at fake");
    EXPECT_FALSE(finder->iconLoading->activeSelf());
    const int joins = link.randomJoins;
    // The service looks reachable again, so a search that was still polling would join a room
    // within these three seconds. An unchanged count proves that it stopped.
    link.connected = true;
    Seconds(3);
    EXPECT_EQ(link.randomJoins, joins) << "no more room checks";
}

TEST_F(RoomProtocol, ClosingDuringTheCountdownLeavesTheRoomAndStartsNothing) {
    OpenFinder();
    link.connected = link.inRoom = link.master = true;
    link.players = 2;
    // Stops midway in the count. The four seconds after closing are longer than what was left of
    // it, so a countdown that kept running would have made the sync object and closed the room.
    Seconds(2);
    finder->ButtonCloseBox();
    Seconds(4);
    EXPECT_EQ(link.leaves, 1);
    EXPECT_TRUE(link.objectsMade.empty());
    EXPECT_FALSE(link.closed);
}

TEST_F(RoomProtocol, ARoomMadeAfterTheSearchWasClosedIsLeftAtOnce) {
    OpenFinder();
    Seconds(1);
    link.Notify(Kind::joinRandomFailed);
    Seconds(0.02f);
    // The request to create a room is already out and cannot be called back. The room arrives
    // after the dialog has closed, and must be left without entering this player's name in the
    // list.
    finder->ButtonCloseBox();
    link.inRoom = link.master = true;
    link.Notify(Kind::createdRoom);
    Seconds(0.02f);
    EXPECT_EQ(link.leaves, 1) << "left as soon as it came";
    EXPECT_TRUE(Modules::listNamePlayer.empty());
}

TEST_F(RoomProtocol, TheOtherLeavingBeforeTheRaceSendsThisPlayerOutAndClosesTheSearch) {
    OpenFinder();
    link.connected = link.inRoom = true;
    // Two steps are needed: the event makes this device ask to leave, and the dialog closes when
    // leftRoom confirms it. With no race under way the departure is not counted as a win.
    link.Notify(Kind::otherLeft);
    Seconds(0.02f);
    EXPECT_EQ(link.leaves, 1);
    EXPECT_EQ(Modules::winNow, 0) << "no race was on";
    link.inRoom = false;
    link.Notify(Kind::leftRoom);
    Seconds(0.02f);
    EXPECT_FALSE(finder->gameObject().activeSelf()) << "the room reset closes the find dialog";
}

TEST_F(RoomProtocol, AJoinersNameWithASeparatorBecomesTwoEntries) {
    // The list arrives as one text and is split at each ';', so the joiner \"Bo;b\" takes up two
    // places and the list has three entries.
    link.Call("SendJoinRoom", {"Ann;Bo;b"});
    Seconds(0.02f);
    EXPECT_EQ(Modules::listNamePlayer, (std::vector<std::string>{"Ann", "Bo", "b"}));
}

// Both players are called Ann: the master's kick reaches only the other device, which leaves.
TEST_F(RoomProtocol, AKickWhenBothShareANameSendsOnlyTheJoinerAway) {
    link.connected = link.inRoom = link.master = true;
    Modules::listNamePlayer = {"Ann", "Ann"};
    // The call is addressed to the others because the name alone cannot tell the two players
    // apart. Sent to all, it would come back to the master, whose own name matches too.
    manager->KickPlayer();
    ASSERT_NE(link.LastCall("SendKickPlayer"), nullptr);
    EXPECT_EQ(link.LastCall("SendKickPlayer")->target, RoomLink::Target::others);
    EXPECT_EQ(link.LastCall("SendKickPlayer")->Text(), "Ann");
    EXPECT_EQ(link.leaves, 0);

    // Now the same device takes the joiner's part. It compares the name with its own, \"Ann\" from
    // the fixture, and leaves once; the call for another name adds no second leave.
    link.master = false;
    link.Call("SendKickPlayer", {"Ann"});
    link.Call("SendKickPlayer", {"Someone else"});
    Seconds(0.02f);
    EXPECT_EQ(link.leaves, 1);
}

TEST_F(RoomProtocol, AFreshSearchShowsThePlaceholderWhenTheNextOpponentHasNoAvatar) {
    // Four by four pixels with four bytes each make the 64 bytes.
    Image picture{.width = 4, .height = 4, .format = PixelFormat::rgba8, .pixels = std::vector<std::uint8_t>(64, 200)};
    const EncodedImage jpeg = ImageCodec::EncodeJpeg(picture);
    ASSERT_TRUE(jpeg.Ok());
    link.queued.push_back({.kind = Kind::call, .method = "SendSyncAvatar", .arguments = {jpeg.bytes}, .reason = {}});
    Seconds(0.02f);
    ASSERT_NE(Modules::fbEnemyAvatar, nullptr);
    EXPECT_EQ(finder->enemyAvatar->texture(), Modules::fbEnemyAvatar);

    // The first opponent's picture is still in Modules and on the dialog at this point. Unless it
    // is cleared, the next opponent would appear with someone else's face.
    OpenFinder();
    link.Call("SendNullAvatar");
    Seconds(0.02f);
    EXPECT_EQ(Modules::fbEnemyAvatar, nullptr);
    EXPECT_EQ(finder->enemyAvatar->texture(), nullptr);
    EXPECT_EQ(finder->enemyAvatar->sprite, Modules::iconAvatarNull);
}

TEST_F(RoomProtocol, AnAvatarThatIsNoPictureLeavesThePlaceholder) {
    // The decoding fails and the pointer keeps the null that SetUp gave it.
    link.Call("SendSyncAvatar", {"not a jpeg"});
    Seconds(0.02f);
    EXPECT_EQ(Modules::fbEnemyAvatar, nullptr);
}

// Who wins when a race ends other than by a crash.
TEST_F(RoomProtocol, ARaceEndedByTheOtherLeavingOrByALostConnection) {
    struct Case {
        const char* what;
        Kind event;
        int winNow, loseNow, failNow, leaves;
    } const cases[] = {
        {"the other left or lost its link: this player wins and leaves", Kind::otherLeft, 1, 0, 0, 1},
        {"this device lost the service: abandoned and lost", Kind::connectionLost, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run in one fixture, so the counters are cleared to let each case be read by
        // itself. Racing then readies the banner again.
        Modules::winNow = Modules::loseNow = Modules::failNow = 0;
        link.leaves = 0;
        Racing(true);
        link.Notify(c.event);
        Seconds(0.02f);
        EXPECT_EQ(Modules::winNow, c.winNow);
        EXPECT_EQ(Modules::loseNow, c.loseNow);
        EXPECT_EQ(Modules::failNow, c.failNow);
        EXPECT_EQ(link.leaves, c.leaves);
        // The survivor's own reset after leaving shows no second result.
        link.Notify(Kind::leftRoom);
        Seconds(0.02f);
        // One result per race, whichever side it fell on: 1 + 0 in the first case and 0 + 1 in the
        // second.
        EXPECT_EQ(Modules::winNow + Modules::loseNow, 1);
        Seconds(2.1f);
        EXPECT_FALSE(Modules::startViewOnline) << "the banner's end shows the result";
    }
}

// The master leaving during the countdown: the joiner is told a player left, no race was on, so it leaves too.
TEST_F(RoomProtocol, TheMasterLeavingDuringTheCountdownEndsTheJoinersSearch) {
    OpenFinder();
    link.connected = link.inRoom = true;
    link.players = 2;
    // Part of the count has run by now. The four seconds at the end would have let it finish, so
    // they show that it was dropped with the room.
    Seconds(1.5f);
    link.Notify(Kind::otherLeft);
    Seconds(0.02f);
    link.inRoom = false;
    link.Notify(Kind::leftRoom);
    Seconds(4);
    EXPECT_EQ(link.leaves, 1);
    EXPECT_EQ(link.CallsOf("SendSyncServer"), 0);
    EXPECT_EQ(Modules::winNow + Modules::loseNow, 0);
    EXPECT_FALSE(finder->gameObject().activeSelf());
}

}  // namespace
}  // namespace qv::testing
