/*
 * Pins down how the game reads the web service's plain-text replies and what it sends in a score
 * upload. The upload tests run the real coroutine against the loopback service and wait for its
 * end. The parser tests need neither engine nor server and feed strings straight in. They fix
 * where parsing is lenient, such as missing board fields, and where it is strict, such as the
 * field count of a mission.
 */
#include "online/OnlineFixture.h"

#include "online/BoardText.h"
#include "online/LoadListEnemy.h"
#include "online/ScoreUpload.h"
#include "online/ServiceClient.h"
#include "online/TaskText.h"
#include "platform/loop/Behaviour.h"
#include "platform/object/GameObject.h"

namespace qv::testing {
namespace {

// A behaviour that only runs the upload routine, as each of its owners does.
class Uploader final : public Behaviour {
    QV_COMPONENT(Uploader)

public:
    bool statusPost = false;
    void Post() { StartCoroutine(Run()); }
    bool done = false;

private:
    Routine Run() {
        // The routine waits here until the upload has ended, and done is set after that for a
        // refused reply too. Tests therefore wait on done and read statusPost afterwards.
        co_await ScoreUpload::PostScore(client_, statusPost);
        done = true;
    }
    // A member rather than a local of the caller, so the client lives as long as the behaviour
    // while Run is suspended.
    ServiceClient client_;
};

using ServiceRepliesTest = OnlineFixture;

TEST_F(ServiceRepliesTest, OnlyAnExactDoneAcceptsTheUploadAndTakesTheRaceResultsOff) {
    struct Case {
        const char* reply;
        bool accepted;
    };
    // The match is on the whole body: a trailing line break or a small first letter is enough to
    // refuse the upload.
    const Case cases[] = {{"Done", true}, {"Done\n", false}, {"done", false}, {"", false}, {"Error", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply("PostScoreQV.php", c.reply);
        // Set again for every case because an accepted upload zeroes them. Their sum is 2 + 1 + 3
        // = 6, which must survive each refusal.
        Modules::winNow = 2;
        Modules::loseNow = 1;
        Modules::failNow = 3;
        auto& uploader = GameObject::Create("Uploader").AddComponent<Uploader>();
        uploader.Post();
        ASSERT_TRUE(RunUntil([&] { return uploader.done; }));
        EXPECT_EQ(uploader.statusPost, c.accepted);
        EXPECT_EQ(Modules::winNow + Modules::loseNow + Modules::failNow, c.accepted ? 0 : 6);
    }
}

TEST_F(ServiceRepliesTest, APlayerWithNoCountryAndNoAvatarSendsNullForBoth) {
    Modules::fbName = "Ann;Bee";
    Modules::fbLinkAvatar = "";
    Modules::totalScore = 2500.5f;
    Reply("PostScoreQV.php", "Done");
    auto& uploader = GameObject::Create("Uploader").AddComponent<Uploader>();
    uploader.Post();
    ASSERT_TRUE(RunUntil([&] { return uploader.done; }));
    const Form form = Received("PostScoreQV.php");
    // The idUser value is copied from the received form so that the rest can be compared as a
    // whole, and its length of 64 is checked on its own. The name keeps its semicolon, and the
    // score 2500.5 is sent without its fraction.
    const Form expected{{"table", "useQuorvex"},
                        {"idUser", form.find("idUser")->second},
                        {"name", "Ann;Bee"},
                        {"avatar", "Null"},
                        {"score", "2500"},
                        {"country", "Null"},
                        {"win", "0"},
                        {"lose", "0"},
                        {"fail", "0"}};
    EXPECT_EQ(form, expected);
    EXPECT_EQ(form.find("idUser")->second.size(), 64u);
}

TEST(BoardTextTest, RowsAreTheNonEmptyLinesInOrder) {
    // The blank line gives no row, Bo's fourth field is ignored, and Cy's missing fields read as
    // empty. A lone line break is still not "nothing" for IsNothing, unlike an empty reply.
    const auto rows = BoardText::Parse("Ann;http://a/1.png;9000\n\nBo;Null;5000;extra\nCy\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Ann");
    EXPECT_EQ(rows[1].avatar, "Null");
    EXPECT_EQ(rows[1].score, "5000");
    EXPECT_EQ(rows[2].score, "");
    EXPECT_TRUE(BoardText::IsNothing("null"));
    EXPECT_TRUE(BoardText::IsNothing(""));
    EXPECT_FALSE(BoardText::IsNothing("\n"));
}

TEST(RivalsTest, PlayersAtOrAboveTheBestAreKeptUntilAScoreIsNoInteger) {
    struct Case {
        const char* what;
        const char* reply;
        std::vector<float> rivals;
    };
    // With a best of 5000 the equal score stays and 4000 drops out. A score that is not all digits
    // ends the reading, so C's 8000 in the second case and B's 7000 in the third are never taken.
    const Case cases[] = {
        {"best 5000 keeps 9000 and 5000", "A;Null;9000\nB;Null;5000\nC;Null;4000\n", {9000, 5000}},
        {"a broken score ends the list", "A;Null;9000\nB;Null;5x00\nC;Null;8000", {9000}},
        {"a signed score is no integer of the board", "A;Null;+9000\nB;Null;7000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case so that the sizes below count only this reply's rivals.
        Modules::fbHighScore.clear();
        Modules::fbNameEnemy.clear();
        Modules::totalScore = 5000;
        LoadListEnemy::AddRivals(c.reply);
        EXPECT_EQ(Modules::fbHighScore, c.rivals);
        EXPECT_EQ(Modules::fbNameEnemy.size(), c.rivals.size());
    }
}

TEST(TaskTextTest, MissionsHaveSixFieldsAndChallengesFive) {
    const auto mission = MissionText::Parse("7;x;2;30;0;150");
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->indexItem, 2);
    EXPECT_EQ(mission->totalItem, 30);
    EXPECT_EQ(mission->indexBonus, 0);
    EXPECT_EQ(mission->totalBonus, 150);
    // One field too few or too many gives no mission at all, rather than one with default values.
    EXPECT_FALSE(MissionText::Parse("7;x;2;30;0"));
    EXPECT_FALSE(MissionText::Parse("7;x;2;30;0;150;9"));
    // Digits only, unchecked: "1a" is 1 x 10 + ('a' - '0').
    EXPECT_EQ(MissionText::Parse("7;x;1a;3;0;1")->indexItem, 59);

    // The fifth field holds the bonus range and is split at its comma, here into 5 and 10.
    const auto challenge = ChallengeText::Parse("3;y;RUN;1;5,10");
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->word, "RUN");
    EXPECT_EQ(challenge->indexBonus, 1);
    EXPECT_EQ(challenge->minBonus, 5);
    EXPECT_EQ(challenge->maxBonus, 10);
    EXPECT_FALSE(ChallengeText::Parse("3;y;RUN;1;5,10;0"));
    EXPECT_FALSE(ChallengeText::Parse("3;y;RUN;1"));
}

}  // namespace
}  // namespace qv::testing
