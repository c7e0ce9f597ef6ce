/*
 * Checks how coins and other pick-ups are laid in the air, pulled by magnets, given a model and
 * revealed. The base fixture calls HubState::Restore before and after a test, seeds Random and
 * sets the run to play. A test then builds objects by hand, sets the Modules fields the components
 * read and lets time pass, through engine ticks or, for airborne lines, by calling FixedUpdate on
 * the pool. Results are read from active flags, positions, the MoveToMagnet component and Modules
 * counters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/HubState.h"
#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/MagnetController.h"
#include "track/MoveToMagnet.h"

namespace qv::testing {
namespace {

class CollectiblesTest : public ::testing::Test {
protected:
    // Restore runs before the status is set, so play is what the test body sees. The fixed seed
    // makes random draws repeat from run to run.
    void SetUp() override {
        HubState::Restore();
        Random::InitState(3);
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override { HubState::Restore(); }

    // A coin as the chunks carry it: a trigger with its visible model as first child.
    GameObject& Coin(Vector3 point, TypeItems type = TypeItems::coin) {
        // The tests reach the model as child 0 and read its active flag apart from the coin's own,
        // so a coin can be active with its model hidden.
        GameObject& coin = GameObject::Create("Coin");
        coin.transform().SetPosition(point);
        coin.AddComponent<ItemInformation>().typeItem = type;
        coin.AddComponent<SphereCollider>().isTrigger = true;
        GameObject::Create("Mesh", &coin.transform());
        return coin;
    }
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) engine.Tick(0.02f);
    }

    Engine engine;
};

// ---- Airborne lines ----

class AirborneLineTest : public CollectiblesTest {
protected:
    void SetUp() override {
        CollectiblesTest::SetUp();
        pool = &GameObject::Create("PoolOthers").AddComponent<HighItemsController>();
        for (int i = 0; i < 40; ++i) pool->listCoins.push_back(&Hidden(TypeItems::coin));
    }
    GameObject& Hidden(TypeItems type) {
        GameObject& object = GameObject::Create("High");
        object.AddComponent<ItemInformation>().typeItem = type;
        object.GetComponent<ItemInformation>()->heightItem = true;
        object.SetActive(false);
        return object;
    }
    // One generator step; then every laid coin moves one spacing towards the hero, so the next is due.
    // Returns where the coins of this step were laid.
    std::vector<Vector3> Lay() {
        // The flags from before the step tell new coins from those already in the air: a coin
        // counts as laid only if this FixedUpdate turned it from inactive to active. Positions are
        // copied before the move below, so callers see the laying point.
        std::vector<bool> before;
        for (GameObject* coin : pool->listCoins) before.push_back(coin->activeSelf());
        pool->FixedUpdate();
        std::vector<Vector3> laid;
        for (std::size_t i = 0; i < pool->listCoins.size(); ++i) {
            GameObject* coin = pool->listCoins[i];
            if (!before[i] && coin->activeSelf()) laid.push_back(coin->transform().position());
        }
        for (GameObject* coin : pool->listCoins) {
            if (!coin->activeSelf()) continue;
            // The position is read before this move, so a coin that ends one call just below zero
            // is hidden in the next.
            const Vector3 p = coin->transform().position();
            // Passed coins go back to the pool, as the hide behind the hero does.
            if (p.z < 0) coin->SetActive(false);
            coin->transform().SetPosition({p.x, p.y, p.z - pool->distance});
        }
        return laid;
    }

    HighItemsController* pool = nullptr;
};

TEST_F(AirborneLineTest, FirstLineHas15To29CoinsAtHeight27ThenTheFirstCoinAfterTheLaneChangeSitsHalfway) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // Frees the coins laid for the previous seed. With both lane indexes at 0 the line starts
        // at x 0, where the count below expects it.
        pool->ResetAllItems();
        pool->indexLane = pool->oldLane = 0;
        pool->oldIndexCoins = 0;
        Modules::useRocket = true;
        std::vector<Vector3> line;
        // At most 29 coins in the lane, one halfway and one in the new lane make 31, so even the
        // longest line shows its lane change. The step limit ends the loop if too few coins come.
        for (int step = 0; step < 40 && line.size() < 31; ++step) {
            for (const Vector3& point : Lay()) line.push_back(point);
        }
        ASSERT_GE(line.size(), 17u);
        std::size_t inLane = 0;
        while (inLane < line.size() && line[inLane].x == 0) ++inLane;
        EXPECT_GE(inLane, 15u);
        EXPECT_LE(inLane, 29u);
        EXPECT_FLOAT_EQ(std::abs(line[inLane].x), 2.5f);
        EXPECT_FLOAT_EQ(std::abs(line[inLane + 1].x), 5.0f);
        // A positive product means both coins lie on the same side: -2.5 and -5 give 12.5, while
        // 2.5 and -5 would give -12.5.
        EXPECT_GT(line[inLane].x * line[inLane + 1].x, 0) << "the halfway coin leads into the new lane";
        for (const Vector3& point : line) {
            EXPECT_FLOAT_EQ(point.y, 27.0f);
            EXPECT_FLOAT_EQ(point.z, 50.0f);
        }
    }
}

TEST_F(AirborneLineTest, GroundAgainClearsEverythingOnce) {
    Modules::useJumper = true;
    for (int i = 0; i < 5; ++i) Lay();
    Modules::useJumper = false;
    pool->FixedUpdate();
    EXPECT_TRUE(pool->lockAllItem);
    for (GameObject* coin : pool->listCoins) EXPECT_FALSE(coin->activeSelf());
}

// The bounds are inclusive, and equal bounds ask for an exact count. The trampoline flag turns on
// useJumper when true and useRocket when false, never both.
struct EighthCoinCase {
    const char* name;
    bool trampoline;
    std::vector<TypeItems> items;
    int placedAtLeast;
    int placedAtMost;
    bool flyingItemsAllowed;
};

// Draws depend on the seed, so a case is repeated for six seeds and only its bounds, height, lanes
// and types are checked. A trampoline places a pair or nothing: with one free item it places none.
TEST_F(AirborneLineTest, TheEighthCoinOfALineBringsPickUps) {
    const std::vector<EighthCoinCase> cases{
        {"trampoline: two, in the other lanes, flights included",
         true,
         {TypeItems::jetpack, TypeItems::hoverbike},
         2,
         2,
         true},
        {"trampoline with one free: none", true, {TypeItems::magnet}, 0, 0, true},
        {"jetpack: one or two, never a flight",
         false,
         {TypeItems::jetpack, TypeItems::hoverbike, TypeItems::magnet, TypeItems::key},
         1,
         2,
         false},
    };
    for (const EighthCoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Random::InitState(seed);
            // The reset runs while the old items are still listed. The list is then refilled with
            // new hidden objects, so items of the previous seed are not counted.
            pool->ResetAllItems();
            pool->listItems.clear();
            for (TypeItems type : c.items) pool->listItems.push_back(&Hidden(type));
            pool->percentItems = 100;
            pool->indexLane = pool->oldLane = 0;
            Modules::useJumper = c.trampoline;
            Modules::useRocket = !c.trampoline;
            // Coins are counted, not steps. A jetpack line has at least 15 coins by the test
            // above, so its eighth still lies in the first lane, x 0.
            int coins = 0;
            while (coins < 8) coins += static_cast<int>(Lay().size());
            std::vector<float> lanes;
            for (GameObject* item : pool->listItems) {
                if (!item->activeSelf()) continue;
                lanes.push_back(item->transform().position().x);
                EXPECT_FLOAT_EQ(item->transform().position().y, 27.0f);
                const TypeItems type = item->GetComponent<ItemInformation>()->typeItem;
                if (!c.flyingItemsAllowed) {
                    EXPECT_NE(type, TypeItems::jetpack);
                    EXPECT_NE(type, TypeItems::hoverbike);
                }
            }
            EXPECT_GE(static_cast<int>(lanes.size()), c.placedAtLeast);
            EXPECT_LE(static_cast<int>(lanes.size()), c.placedAtMost);
            for (float x : lanes) EXPECT_NE(x, 0.0f) << "the line's own lane stays free";
            if (lanes.size() == 2) {
                // A sum of zero with neither value at zero puts the two items on opposite sides,
                // such as -5 and 5.
                EXPECT_FLOAT_EQ(lanes[0] + lanes[1], 0.0f);
            }
        }
    }
}

// ---- Magnets ----

struct MagnetCase {
    const char* name;
    TypeMagnet kind;
    // A position to be read against a hero at x 0, y 1.5, z 0: z -3 is behind, y 0.5 is below and
    // x 5 is another lane.
    Vector3 coin;
    bool coinMagnetOn;
    bool pulled;
};

// A pull is recognised by the MoveToMagnet component on the coin. The sneaker and board magnets
// meet the same point with the coin magnet off and on, so the flag alone changes the result.
TEST_F(CollectiblesTest, MagnetsPullTheCoinsTheirKindTakes) {
    const std::vector<MagnetCase> cases{
        {"coin magnet: ahead", TypeMagnet::magnet, {0, 1, 6}, true, true},
        {"coin magnet: other lane", TypeMagnet::magnet, {5, 1, 3}, true, true},
        {"sneakers: behind and below in the lane", TypeMagnet::sneaker, {0, 0.5f, -3}, false, true},
        {"sneakers: ahead", TypeMagnet::sneaker, {0, 0.5f, 3}, false, false},
        {"sneakers: other lane", TypeMagnet::sneaker, {5, 0.5f, -3}, false, false},
        {"sneakers: idle under the coin magnet", TypeMagnet::sneaker, {0, 0.5f, -3}, true, false},
        {"board: idle under the coin magnet", TypeMagnet::hoverboard, {0, 0.5f, -3}, true, false},
        {"board: behind and below", TypeMagnet::hoverboard, {0, 0.5f, -3}, false, true},
        {"out of reach", TypeMagnet::magnet, {0, 1, 12}, true, false},
    };
    for (const MagnetCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& hero = GameObject::Create("Hero");
        hero.transform().SetPosition({0, 1.5f, 0});
        Modules::mainCharacter = &hero;
        Modules::useMagnet = c.coinMagnetOn;
        auto& magnet = GameObject::Create("Magnet", &hero.transform()).AddComponent<MagnetController>();
        magnet.typeMagnet = c.kind;
        magnet.oldTime = -1;
        GameObject& coin = Coin(c.coin);
        Step(2);
        EXPECT_EQ(coin.GetComponent<MoveToMagnet>() != nullptr, c.pulled);
        // The next case builds its own hero, magnet and coin in the same engine, so those of this
        // case have to be gone before it starts.
        engine.DestroyImmediate(&hero);
        engine.DestroyImmediate(&coin);
    }
}

TEST_F(CollectiblesTest, AHiddenCoinOrAnotherItemIsNotPulled) {
    GameObject& magnet = GameObject::Create("Magnet");
    magnet.AddComponent<MagnetController>();
    GameObject& hidden = Coin({0, 0, 3});
    // Only the model is hidden. The coin and its trigger stay active, so the refusal has to come
    // from the state of the child.
    hidden.transform().GetChild(0)->gameObject().SetActive(false);
    GameObject& key = Coin({0, 0, 3}, TypeItems::key);
    Step(8);
    EXPECT_EQ(hidden.GetComponent<MoveToMagnet>(), nullptr);
    EXPECT_EQ(key.GetComponent<MoveToMagnet>(), nullptr);
}

struct PulledCoinCase {
    const char* name;
    StatusGame endState;
    int counted;
};

TEST_F(CollectiblesTest, APulledCoinIsCountedAtItsTargetButNotWhenTheRunEnds) {
    for (const PulledCoinCase& c :
         {PulledCoinCase{"play", StatusGame::play, 1}, PulledCoinCase{"over", StatusGame::over, 0}}) {
        SCOPED_TRACE(c.name);
        Modules::statusGame = StatusGame::play;
        Modules::coinPlayer = 0;
        GameObject& chunk = GameObject::Create("Chunk");
        GameObject& target = GameObject::Create("Target");
        auto& magnet = target.AddComponent<MagnetController>();
        magnet.speedMove = 0.5f;
        GameObject& coin = Coin({0, 0, 4});
        coin.transform().SetParent(&chunk.transform(), true);
        // Starts the pull directly instead of waiting for the magnet to meet the coin, so the step
        // that follows is known to belong to it.
        magnet.SetupCoins(coin, target);
        Step(1);
        EXPECT_EQ(coin.transform().parent(), nullptr) << "the pulled coin leaves the track";
        // The status changes after the first step of the pull, with the coin already off its
        // chunk. Only the count depends on it: in both rounds the coin ends hidden, back under its
        // chunk and without MoveToMagnet.
        Modules::statusGame = c.endState;
        Step(20);
        EXPECT_EQ(Modules::coinPlayer, c.counted);
        EXPECT_FALSE(coin.activeSelf());
        EXPECT_EQ(coin.transform().parent(), &chunk.transform()) << "given back to its chunk";
        EXPECT_EQ(coin.GetComponent<MoveToMagnet>(), nullptr);
        engine.DestroyImmediate(&chunk);
        engine.DestroyImmediate(&target);
    }
}

// ---- Placement and reveal ----

// ---- Daily task items ----

// A task item wears, at each start, a fresh clone of the model of the current mission kind or of the word's next
// letter; with no task current, or no model for the letter, it hides.
TEST_F(CollectiblesTest, TaskItemsWearTheCurrentMissionsModelAndTheNextLetterOfTheWord) {
    // The models are inactive, so an item has to switch its clone on for the meshShow check below
    // to hold.
    const auto model = [](const char* name) {
        GameObject& made = GameObject::Create(name);
        GameObject::Create("Part", &made.transform());
        made.SetActive(false);
        return &made;
    };
    Modules::listMissions = {{"Gem", model("Gem")}, {"Trophy", model("Trophy")}};
    Modules::listChallenge = {{"R", model("R")}, {"U", model("U")}};
    Modules::listTextRequire = {"R", "U", "N"};
    const auto item = [](TypeItems type) -> ItemInformation& {
        GameObject& object = GameObject::Create("Task");
        object.transform().SetPosition({0, 1.2f, 10});
        auto& info = object.AddComponent<ItemInformation>();
        info.typeItem = type;
        return info;
    };
    ItemInformation& mission = item(TypeItems::missions);
    ItemInformation& letter = item(TypeItems::challenge);

    // The test has not set any mission or challenge data yet, so both items must hide although the
    // lists already hold models.
    mission.CallStart();
    letter.CallStart();
    EXPECT_FALSE(mission.gameObject().activeSelf()) << "no mission is current";
    EXPECT_FALSE(letter.gameObject().activeSelf()) << "no challenge is current";

    Modules::dataMissionsUse = "M;Items;1;10;0;300";
    Modules::dataChallengeUse = "C;Letters;RUN;0;5,10";
    Modules::indexItemMissions = 1;
    struct Case {
        std::vector<std::string> collected;
        bool shown;
    };
    // The number of collected letters is the index of the next one: none gives 0 and R, one gives
    // 1 and U, two give 2 and N, for which the list has no model.
    for (const Case& c : {Case{{}, true}, Case{{"R"}, true}, Case{{"R", "U"}, false}}) {
        SCOPED_TRACE(c.collected.size());
        Modules::listTextColect = c.collected;
        for (ItemInformation* info : {&mission, &letter}) {
            info->gameObject().SetActive(true);
            info->CallStart();
        }
        Step(1);
        ASSERT_NE(mission.meshShow, nullptr);
        EXPECT_EQ(mission.meshShow->name, "Trophy(Clone)");
        EXPECT_EQ(mission.meshShow->transform().parent(), &mission.transform());
        EXPECT_TRUE(mission.meshShow->activeSelf());
        EXPECT_EQ(mission.transform().childCount(), 1) << "the clone of the last start is replaced";
        EXPECT_EQ(letter.gameObject().activeSelf(), c.shown) << "N has no model";
        EXPECT_EQ(letter.indexText, static_cast<int>(c.collected.size()));
        EXPECT_EQ(letter.valueText, Modules::listTextRequire[c.collected.size()]);
        if (c.shown) {
            EXPECT_EQ(letter.meshShow->name, Modules::listTextRequire[c.collected.size()] + "(Clone)");
        }
    }
}

// The hero is not moved from where it was created, and the two coins differ only in z: 50 is still
// revealed and 50.1 is not, so the limit is inclusive.
TEST_F(CollectiblesTest, ACoinIsRevealedWithinFiftyAheadAndHiddenInTheTutorial) {
    GameObject& hero = GameObject::Create("Hero");
    Modules::mainCharacter = &hero;
    GameObject& near = Coin({0, 1, 50});
    GameObject& far = Coin({0, 1, 50.1f});
    for (GameObject* coin : {&near, &far}) coin->GetComponent<ItemInformation>()->CallStart();
    Step(1);
    EXPECT_TRUE(near.transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(far.transform().GetChild(0)->gameObject().activeSelf());

    Modules::gameGuide = "YES";
    // In the tutorial the start hides the coin itself, not just its model, even though this one
    // had been revealed.
    near.GetComponent<ItemInformation>()->CallStart();
    EXPECT_FALSE(near.activeSelf());
}

// Two gates are checked apart. The start drops the ground coin while the jetpack is on; after
// that, a step shows the model of the high coin only in flight. Both coins lie at z 20, well
// within the reveal distance.
TEST_F(CollectiblesTest, DuringTheJetpackOnlyAirborneItemsArePlacedAndShownOnlyWhileAirborne) {
    GameObject& hero = GameObject::Create("Hero");
    Modules::mainCharacter = &hero;
    Modules::useRocket = true;
    GameObject& ground = Coin({0, 1, 20});
    GameObject& high = Coin({0, 27, 20});
    high.GetComponent<ItemInformation>()->heightItem = true;
    for (GameObject* coin : {&ground, &high}) coin->GetComponent<ItemInformation>()->CallStart();
    EXPECT_FALSE(ground.activeSelf());
    ASSERT_TRUE(high.activeSelf());
    Modules::useRocket = false;
    Step(1);
    EXPECT_FALSE(high.transform().GetChild(0)->gameObject().activeSelf()) << "not revealed on the ground";
    Modules::useRocket = true;
    Step(1);
    EXPECT_TRUE(high.transform().GetChild(0)->gameObject().activeSelf());
}

}  // namespace
}  // namespace qv::testing
