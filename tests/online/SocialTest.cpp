/*
 * Exercises login, score sharing, friends' rivals, the share reward and invites against a social
 * provider on loopback. The controller starts requests, and their results come back while the
 * engine ticks, in some tests with Poll called each frame as well. Other tests hand a SocialResult
 * straight to the callback and need no network. Rewards and rivals land in Modules, so tests set
 * those fields first. To prove that a value was saved, they overwrite it in memory and load it
 * again.
 */
#include "online/OnlineFixture.h"

#include <nlohmann/json.hpp>

#include "core/GameServices.h"
#include "data/SavedProgress.h"
#include "data/SavedProgressService.h"
#include "frontend/dialogs/MessageInviteFB.h"
#include "online/FacebookController.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/object/GameObject.h"
#include "platform/social/SocialNetwork.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

// A social provider on loopback: the password grant for the test account, the player's stored score, the
// friends' board and the score upload, whose form it keeps.
class SocialTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        InstallTestServices();
        Services().savedValues = &saved;
        // Saved values are read back as the next launch reads them, under the device's key.
        SaveLoadData::UseDeviceKey(DeviceIdentity::Identifier());
        // Current() is shared between tests, so any earlier session is ended before this test's
        // account is configured.
        SocialNetwork::Current().LogOut();
        // The password has to match the one the token handler checks, or the login gets status
        // 400.
        SocialNetwork::Current().Configure({provider.Url("/"), "quorvex", "ana", "password1"});
        controller = &GameObject::Create("Social").AddComponent<FacebookController>();
        controller->panelListFriend = &ListTemplate();
    }
    // The provider's server is a member and goes away after this, so the shared network is logged
    // out and its address cleared before the base class tears down.
    void TearDown() override {
        SocialNetwork::Current().LogOut();
        SocialNetwork::Current().Configure({});
        OnlineFixture::TearDown();
    }

    // Holder/ListFriend/Content/Item with Avatar, Name, Score and Index, as the loading scene has it.
    static GameObject& ListTemplate() {
        GameObject& holder = GameObject::Create("Templates");
        GameObject& list = GameObject::Create("ListFriend", &holder.transform());
        GameObject& content = GameObject::Create("Content", &list.transform());
        GameObject& item = GameObject::Create("Item", &content.transform());
        item.AddComponent<UiRect>().sizeDelta = {420, 44};
        item.AddComponent<UiImage>();
        GameObject::Create("Avatar", &item.transform()).AddComponent<UiImage>();
        for (const char* label : {"Name", "Score", "Index"})
            GameObject::Create(label, &item.transform()).AddComponent<Label>();
        return list;
    }
    bool LogIn() {
        // FBlogin only starts the login. The token comes over loopback, so frames must run until
        // the network reports a session.
        controller->FBlogin();
        return RunUntil([] { return SocialNetwork::Current().IsLoggedIn(); });
    }
    // Polls the network on every frame before testing the condition. ASSERT_TRUE returns only from
    // this helper, so the calling test goes on with its own checks after a timeout.
    void Pump(const std::function<bool()>& done) {
        ASSERT_TRUE(RunUntil([&] {
            SocialNetwork::Current().Poll();
            return done();
        }));
    }
    // Fills both the raw text and the parsed dictionary, like a reply that was read well. It hides
    // the base fixture's Reply, which sets a script's answer and is a different thing.
    static SocialResult Reply(const nlohmann::json& body) {
        SocialResult result;
        result.rawResult = body.dump();
        result.resultDictionary = body;
        return result;
    }
    static nlohmann::json Entry(int score, const char* name, const char* id) {
        return {{"score", score}, {"user", {{"name", name}, {"id", id}}}};
    }
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> rows;
        for (const auto& child : controller->panelGetInfo->transform().Find("Content")->gameObject().children())
            if (child->activeSelf()) rows.push_back(child.get());
        return rows;
    }
    static std::string Text(GameObject& row, const char* child) {
        return row.transform().Find(child)->gameObject().GetComponent<Label>()->text;
    }
    std::string Posted() {
        // The upload handler writes the score on the server's thread, so the copy is made under
        // the same lock.
        const std::lock_guard lock(providerMutex);
        return postedScore;
    }

    SavedProgressService saved;
    FacebookController* controller = nullptr;
    std::mutex providerMutex;
    std::string storedScores = R"({"data":[]})";
    std::string postedScore;
    int tokenRequests = 0;
    test::LoopbackServer provider{[this](httplib::Server& http) {
        http.Post("/oauth/token", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(providerMutex);
            ++tokenRequests;
            if (request.get_param_value("grant_type") != "password" ||
                request.get_param_value("password") != "password1") {
                response.status = 400;
                return;
            }
            // The user id 42 given here becomes fbID and is also the id in the scores path below.
            response.set_content(R"({"access_token":"a1","refresh_token":"r1","user_id":"42"})", "application/json");
        });
        http.Get("/graph/42/scores", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(providerMutex);
            response.set_content(storedScores, "application/json");
        });
        http.Post("/graph/me/scores", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(providerMutex);
            postedScore = request.get_param_value("score");
            response.set_content(R"({"success":true})", "application/json");
        });
        // Handlers are tried in the order they were added, so this catch-all must come after the
        // scores path or it would answer that with 404 too. Friends' pictures end up here.
        http.Get(R"(/graph/.*)", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    }};
};

TEST_F(SocialTest, TheFirstLoginPaysTheBonusOnceAndLoggingInAgainPaysNothing) {
    Modules::totalCoin = 7;
    ASSERT_TRUE(LogIn());
    // The bonus is 10000 coins on top of the 7 already held, hence 10007.
    Pump([] { return Modules::bonusFacebook == "Yes"; });
    EXPECT_EQ(Modules::totalCoin, 10007);
    EXPECT_EQ(Modules::fbID, "42");
    // Both fields are spoiled in memory first, so the right values after LoadDataSave can only
    // have come from the store.
    Modules::bonusFacebook = "No";
    Modules::totalCoin = 0;
    SavedProgress::LoadDataSave();
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(Modules::totalCoin, 10007);

    SocialNetwork::Current().LogOut();
    ASSERT_TRUE(LogIn());
    // The second login has no event to wait for when nothing is paid, so half a second of frames
    // gives a wrong payment the chance to show.
    RunFor(0.5f);
    EXPECT_EQ(Modules::totalCoin, 10007);
}

// The check pass reads the network's score, then uploads the better of it and the local best, rounded with
// halves to the even neighbour; a reply with no rows keeps oldScore and still uploads.
TEST_F(SocialTest, TheCheckPassUploadsTheBetterScoreRoundedHalvesToEven) {
    // Each row is stored reply, local best and expected upload. 2.5 goes to 2 but 3.5 to 4, since
    // both round to the even side. In the last two rows 9000 beats 500, and 500.5 beats 100 and is
    // sent as 500.
    const struct {
        const char* stored;
        float totalScore;
        const char* posted;
    } cases[] = {
        {R"({"data":[]})", 2.5f, "2"},
        {R"({"data":[]})", 3.5f, "4"},
        {"not json", 10.5f, "10"},
        {R"({"data":[{"score":9000,"user":{"name":"Ana Lee","id":"42"}}]})", 500, "9000"},
        {R"({"data":[{"score":100,"user":{"name":"Ana Lee","id":"42"}}]})", 500.5f, "500"},
    };
    ASSERT_TRUE(LogIn());
    for (const auto& c : cases) {
        storedScores = c.stored;
        Modules::totalScore = c.totalScore;
        // Replies without rows leave oldScore alone, so it is put back to 0 to keep an earlier
        // case's 9000 from winning here.
        controller->oldScore = 0;
        // Cleared before the call, otherwise Pump would return at once on the previous case's
        // upload.
        controller->isPostDone = false;
        controller->PostScore(true);
        Pump([&] { return controller->isPostDone; });
        EXPECT_EQ(Posted(), c.posted) << c.stored << " " << c.totalScore;
        EXPECT_FALSE(controller->checkScore);
    }
}

TEST_F(SocialTest, AFriendsReplyBuildsNumberedRowsAndTakesRivalsAtOrAboveTheBest) {
    // With no country rivals and getEnemy set, this reply may fill the rival lists. Against a best
    // of 5000, friends with 6000 and 5000 qualify, while 4999 gets a row but is no rival.
    Modules::countryEnemy = 0;
    Modules::totalScore = 5000;
    controller->getEnemy = true;
    controller->checkScore = false;
    controller->OnGetScore(
        Reply({{"data", {Entry(6000, "Bo Ray", "7"), Entry(5000, "Cy", "8"), Entry(4999, "Di", "9")}}}));
    const std::vector<GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Text(*rows[i], "Index"), std::to_string(i + 1));
    // Rows and rivals show only the first word of a friend's name: "Bo Ray" becomes "Bo".
    EXPECT_EQ(Text(*rows[0], "Name"), "Bo");
    EXPECT_EQ(Text(*rows[2], "Score"), "4999");
    EXPECT_EQ(rows[1]->GetComponent<UiImage>()->color, Modules::colorListLine);
    EXPECT_NE(rows[0]->GetComponent<UiImage>()->color, Modules::colorListLine);
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{6000, 5000}));
    // The address is built from the configured provider and the friend's id, here 7.
    EXPECT_EQ(Modules::fbAvatarEnemy[0], provider.Url("/graph/7/picture?g&width=128&height=128"));
    EXPECT_TRUE(controller->isGetDone);
    EXPECT_FALSE(controller->getEnemy);
}

TEST_F(SocialTest, WithCountryRivalsOrAnUnreadableReplyNoFriendBecomesARival) {
    Modules::fbNameEnemy = {"Country"};
    // Once rivals have come from the country board, a friends' reply leaves the list untouched.
    Modules::countryEnemy = 1;
    controller->checkScore = false;
    controller->OnGetScore(Reply({{"data", {Entry(9000, "Bo", "7")}}}));
    EXPECT_EQ(Modules::fbNameEnemy, std::vector<std::string>{"Country"});

    Modules::countryEnemy = 0;
    controller->getEnemy = true;
    SocialResult broken;
    // Only the raw text is set, and it is not JSON. The old rival is still removed and isGetDone
    // still becomes true, so a caller waiting on it is not held up by a bad reply.
    broken.rawResult = "<html>";
    controller->OnGetScore(broken);
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(controller->isGetDone);
}

TEST_F(SocialTest, AnyShareOutcomeUnlocksTheRewardCharacterOnce) {
    SocialResult cancelled;
    // A result with an error still unlocks the character, since the reward does not depend on how
    // the share ended.
    cancelled.error = "app request not sent: access_denied";
    EXPECT_FALSE(Modules::CheckReceivedFB());
    Modules::RewardShareFB(cancelled);
    EXPECT_TRUE(Modules::CheckReceivedFB());
    Modules::RewardShareFB(SocialResult{});
    // The second call must not add "002" again, so the count stays at 1.
    EXPECT_EQ(std::count(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), "002"), 1);
    // Clearing the list makes the last check depend on the saved data.
    Modules::listHeroUnlock.clear();
    SavedProgress::LoadDataSave();
    EXPECT_TRUE(Modules::CheckReceivedFB());
}

TEST_F(SocialTest, InvitesPayPerFriendUpToTheDaysBudgetWhichTheNextDayRestores) {
    // Builds the reply that an invite request gives, with the chosen friends as a comma-separated
    // list.
    const auto invite = [](const char* to) {
        SocialResult result;
        result.rawResult = nlohmann::json{{"request", "5"}, {"to", to}}.dump();
        MessageInviteFB::RewardInviteFB(result);
    };
    // The date is fixed before loading because LoadDataSave compares days to decide whether the
    // budget starts afresh.
    Clock::SetFixed({2026, 3, 7, 10, 0, 0});
    SavedProgress::LoadDataSave();
    Modules::totalCoin = 0;
    // Two friends at 300 coins each pay 600 and leave 4400 of the day's 5000.
    invite("1,2");
    EXPECT_EQ(Modules::totalCoin, 600);
    EXPECT_EQ(Modules::coinMaxInvite, 4400);
    // Twenty friends would earn 6000, but only the remaining 4400 is paid, which brings the total
    // to 5000 and the budget to 0.
    invite("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    EXPECT_EQ(Modules::totalCoin, 5000);
    EXPECT_EQ(Modules::coinMaxInvite, 0);
    invite("1");
    EXPECT_EQ(Modules::totalCoin, 5000);

    // One second into the next day is enough for the load to restore the full 5000.
    Clock::SetFixed({2026, 3, 8, 0, 0, 1});
    SavedProgress::LoadDataSave();
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // Neither an empty friend list nor a result without any reply may use up the budget.
    invite("");
    SocialResult noReply;
    MessageInviteFB::RewardInviteFB(noReply);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    invite("3");
    EXPECT_EQ(Modules::coinMaxInvite, 4700);
    // The fixed time is global, so it is released for the tests that follow.
    Clock::ClearFixed();
}

}  // namespace
}  // namespace qv::testing
