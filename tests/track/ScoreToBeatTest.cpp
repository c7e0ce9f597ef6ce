/*
 * Checks what happens when the player's score reaches that of the rival on the panel. The panel's
 * picture and name go to a marker that disappears later, and the next rival comes from the back of
 * three parallel Modules lists. Tests set Modules::scorePlayer by hand and tick the engine, then
 * read the panel, the markers and the lists.
 */
#include "TrackFixture.h"

#include "core/NullServices.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv::testing {
namespace {

// The score-to-beat panel and the marker template, each with an "Avatar" image and a "TextHighScore" text.
class ScoreToBeatTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        BuildStandardTrack(10);
        // At speed 0 the track covers no distance and so earns no points, which leaves scorePlayer
        // at the value a test sets.
        track->numEditSpeed = 0;
        panel = &AvatarAndName("PanelHighScoreNow", nullptr);
        Modules::panelHighScoreNow = panel;
        Modules::textHighScore = &GameObject::Create("TextLeft").AddComponent<Label>();
        Modules::iconAvatarNull = "avatar-null";
        track->effectAvatar = &AvatarAndName("EffectAvatar", templates);
        track->containEffectAvatar = &GameObject::Create("Markers");
        track->ResetTerrain();
        Modules::statusGame = StatusGame::play;
    }

    GameObject& AvatarAndName(const char* name, GameObject* parent) {
        GameObject& root = GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        GameObject::Create("Avatar", &root.transform()).AddComponent<UiImage>();
        GameObject::Create("TextHighScore", &root.transform()).AddComponent<Label>();
        return root;
    }
    // Works for the panel and the markers alike, since both carry a child of this name.
    static UiImage& Avatar(GameObject& root) {
        return *root.transform().Find("Avatar")->gameObject().GetComponent<UiImage>();
    }
    static std::string& Name(GameObject& root) {
        return root.transform().Find("TextHighScore")->gameObject().GetComponent<Label>()->text;
    }
    std::size_t Markers() const { return track->containEffectAvatar->children().size(); }

    // Three rivals, the one on the panel last in the lists.
    void ThreeRivals() {
        Avatar(*panel).sprite = "avatar-first";
        Name(*panel) = "FIRST";
        // Equals the last entry of fbHighScore. The lists are used from the back, so 200 comes
        // next and 300 last.
        Modules::totalScoreNow = 100;
        Modules::fbAvatarEnemy = {"http://127.0.0.1:9/third.png", "http://127.0.0.1:9/second.png", "Null"};
        Modules::fbNameEnemy = {"third", "second", "first"};
        Modules::fbHighScore = {300, 200, 100};
        panel->SetActive(true);
    }

    GameObject* panel = nullptr;
};

// At 60 points 100 - 60 = 40 are left. Exactly 100 already counts as passed: the marker takes the
// panel's old picture and name, and the panel shows the placeholder and the next name in capitals.
TEST_F(ScoreToBeatTest, PassingAScoreShowsItsMarkerAndPutsTheNextRivalOnThePanel) {
    ThreeRivals();
    Modules::scorePlayer = 60;
    engine.Tick(0.02f);
    EXPECT_EQ(Modules::textHighScore->text, "40");
    Modules::scorePlayer = 100;
    engine.Tick(0.02f);
    ASSERT_EQ(Markers(), 1u);
    GameObject& marker = *track->containEffectAvatar->children().front();
    EXPECT_EQ(Avatar(marker).sprite, "avatar-first");
    EXPECT_EQ(Name(marker), "FIRST");
    EXPECT_EQ(Avatar(*panel).sprite, "avatar-null");
    EXPECT_EQ(Name(*panel), "SECOND");
    EXPECT_EQ(Modules::totalScoreNow, 200);
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"third", "second"}));
    // The avatar download fails and the placeholder stays; the marker goes after a second.
    Run(1.1f);
    EXPECT_EQ(Avatar(*panel).sprite, "avatar-null");
    EXPECT_EQ(Markers(), 0u);
}

// A score of 350 lies above 100, 200 and 300, so three frames, 0.06 seconds, use up the three
// rivals yet show one marker.
TEST_F(ScoreToBeatTest, TwoScoresPassedWithinAFifthOfASecondShowOneMarker) {
    ThreeRivals();
    Run(0.5f);
    Modules::scorePlayer = 350;
    for (int frame = 0; frame < 3; ++frame) engine.Tick(0.02f);
    EXPECT_EQ(Markers(), 1u);
    EXPECT_EQ(Modules::fbNameEnemy.size(), 0u);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ScoreToBeatTest, TheLastScorePassedShowsTheLocalizedTextAndHidesThePanel) {
    // Returns the key behind a prefix, so the marker's text reveals which key was asked for.
    struct Beaten final : NoTexts {
        std::string Text(std::string_view key) override { return "beaten:" + std::string(key); }
    } texts;
    Services().texts = &texts;
    Avatar(*panel).sprite = "avatar-last";
    // No rival lists are filled here, so once 10 is reached nobody is left for the panel.
    Modules::totalScoreNow = 10;
    panel->SetActive(true);
    Run(0.5f);
    Modules::scorePlayer = 10;
    engine.Tick(0.02f);
    ASSERT_EQ(Markers(), 1u);
    GameObject& marker = *track->containEffectAvatar->children().front();
    EXPECT_EQ(Name(marker), "beaten:playHighScore");
    EXPECT_EQ(Avatar(marker).sprite, "avatar-last");
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace qv::testing
