/*
 * Sends messages to objects in a small scene and reads the captured log to pin down when an
 * unanswered message counts as an error. The fixture points the global asset root at a temporary
 * directory holding the allow list, so a message goes from SendMessage through that list to the
 * log. Two tests skip the log and feed JSON straight to UnreceivedCalls::Parse, which returns the
 * usable entries and reports the others through an error vector. The asset root outlives a test,
 * so it has to be saved before it is changed and put back afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/device/TempDirectory.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/UnreceivedCalls.h"
#include "support/Recorder.h"

namespace qv {
namespace {

using testing::RecorderBehaviour;

// A scene "Dialogs" > "MissionsBox" with a recorder that answers Ping, and a list of allowed calls written
// to fresh assets.
class UnreceivedCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = Assets::Root();
        std::filesystem::create_directories(assets.Path() / "settings");
        Allow(R"([{"object": "Dialogs/MissionsBox", "operation": "UpdateLanguage", "reason": "no text to refresh"}])");
        Assets::SetRoot(assets.Path());
        box.AddComponent<RecorderBehaviour>();
    }
    void TearDown() override { Assets::SetRoot(previousRoot); }
    // Takes the JSON array alone and wraps it in the "allowed" object, so "[]" is written as
    // {"allowed": []}. The settings directory must already exist.
    void Allow(const std::string& entries) const {
        test::WriteFile(assets.Path() / UnreceivedCalls::kSettingsFile, R"({"allowed": )" + entries + "}");
    }

    test::TempDirectory assets;
    std::filesystem::path previousRoot;
    // Members are built in declaration order, so the engine exists before the two objects below
    // are created.
    Engine engine;
    GameObject& dialogs = GameObject::Create("Dialogs");
    GameObject& box = GameObject::Create("MissionsBox", &dialogs.transform());
};

TEST_F(UnreceivedCallsTest, AMessageNoBehaviourHandlesIsAnErrorNamingOperationAndObject) {
    LogCapture log;
    EXPECT_FALSE(box.SendMessage("StartShowMessage"));
    EXPECT_TRUE(log.Contains("error: message StartShowMessage sent to 'Dialogs/MissionsBox' reached no behaviour"))
        << log.Text();
}

TEST_F(UnreceivedCallsTest, AHandledMessageAndOneWhoseSenderActsOnTheAnswerAreNoErrors) {
    LogCapture log;
    EXPECT_TRUE(box.SendMessage("Ping"));
    // The option marks a sender that copes with false itself, so the answer stays false but
    // nothing is logged.
    EXPECT_FALSE(box.SendMessage("UseSkis", SendMessageOptions::dontRequireReceiver));
    EXPECT_FALSE(log.Contains("reached no behaviour")) << log.Text();
}

TEST_F(UnreceivedCallsTest, AListedCallIsNoErrorOnlyForItsObjectAndOperation) {
    GameObject& otherBox = GameObject::Create("ChallengeBox", &dialogs.transform());
    // The name ends in "MissionsBox", so a plain text comparison of path endings would wrongly let
    // this object through.
    GameObject& lookalike = GameObject::Create("OldMissionsBox", &dialogs.transform());
    LogCapture log;
    EXPECT_FALSE(box.SendMessage("UpdateLanguage"));
    // This has to be checked before the sends below, because the log keeps collecting and they add
    // the very phrase that must be absent here.
    EXPECT_FALSE(log.Contains("reached no behaviour")) << log.Text();
    otherBox.SendMessage("UpdateLanguage");
    lookalike.SendMessage("UpdateLanguage");
    // One letter longer than the listed operation: a prefix is not enough, the whole name has to
    // agree.
    box.SendMessage("UpdateLanguages");
    EXPECT_TRUE(log.Contains("UpdateLanguage sent to 'Dialogs/ChallengeBox'"));
    EXPECT_TRUE(log.Contains("UpdateLanguage sent to 'Dialogs/OldMissionsBox'"));
    EXPECT_TRUE(log.Contains("UpdateLanguages sent to 'Dialogs/MissionsBox'"));
}

TEST_F(UnreceivedCallsTest, AnEntryForOneSceneCoversOnlyThatScene) {
    std::vector<std::string> errors;
    const auto entries = UnreceivedCalls::Parse(nlohmann::json::parse(R"({"allowed": [
        {"scene": "ChaseRun", "object": "MissionsBox", "operation": "StartMainGame", "reason": "no main page"},
        {"scene": "Untitled", "object": "MissionsBox", "operation": "StartMainGame", "reason": "no main page"},
        {"scene": "", "object": "MissionsBox", "operation": "StartMainGame", "reason": "no main page"}]})"),
                                                errors);
    // The entry with an empty scene is rejected with an error rather than taken to mean every
    // scene, so "Untitled" becomes entries[1]. Its object is the bare "MissionsBox", which still
    // matches the box below "Dialogs".
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(UnreceivedCalls::Matches(entries[0], box, "StartMainGame"));
    EXPECT_TRUE(UnreceivedCalls::Matches(entries[1], box, "StartMainGame")) << "the engine's first scene is Untitled";
}

TEST_F(UnreceivedCallsTest, TheListIsReadAgainForOtherAssets) {
    test::TempDirectory other;
    std::filesystem::create_directories(other.Path() / "settings");
    test::WriteFile(other.Path() / UnreceivedCalls::kSettingsFile, R"({"allowed": []})");
    // The new root's list is empty, so the call that SetUp's list allows must now be reported.
    Assets::SetRoot(other.Path());
    LogCapture log;
    box.SendMessage("UpdateLanguage");
    EXPECT_TRUE(log.Contains("UpdateLanguage sent to 'Dialogs/MissionsBox'")) << log.Text();
}

TEST_F(UnreceivedCallsTest, AMissingListIsAnErrorAndAllowsNothing) {
    std::filesystem::remove(assets.Path() / UnreceivedCalls::kSettingsFile);
    LogCapture log;
    box.SendMessage("UpdateLanguage");
    // Two errors are expected, one about the list itself and one about the message: a list that is
    // absent excuses no call.
    EXPECT_TRUE(log.Contains("calls allowed to reach nobody:")) << log.Text();
    EXPECT_TRUE(log.Contains("UpdateLanguage sent to 'Dialogs/MissionsBox'"));
}

TEST(UnreceivedCallsList, AnEntryWithoutObjectOperationOrReasonIsNamedAndLeftOut) {
    const nlohmann::json data = nlohmann::json::parse(R"({"allowed": [
        {"object": "A", "operation": "B", "reason": "why"},
        {"object": "A", "operation": "B"},
        {"object": "", "operation": "B", "reason": "why"},
        {"operation": "B", "reason": "why"},
        "A.B"]})");
    std::vector<std::string> errors;
    const std::vector<UnreceivedCalls::Entry> entries = UnreceivedCalls::Parse(data, errors);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].reason, "why");
    ASSERT_EQ(errors.size(), 4u);
    // Entries are numbered from zero in the messages. The valid one is entry 0, so the first error
    // names entry 1 and the bare string "A.B" is entry 4.
    EXPECT_NE(errors[0].find("entry 1 needs a non-empty \"object\", \"operation\" and \"reason\""), std::string::npos);
    EXPECT_NE(errors[3].find("entry 4"), std::string::npos);

    // Emptied so that the count below belongs to the second call alone. A misspelt top-level key
    // yields one error, not a silently empty list.
    errors.clear();
    EXPECT_TRUE(UnreceivedCalls::Parse(nlohmann::json::parse(R"({"allow": []})"), errors).empty());
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace qv
