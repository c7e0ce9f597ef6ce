/*
 * Checks how a chunk's TerrainInformation gathers content objects with GetStart and puts them back
 * with Restart, either at once or spread over engine frames. The fixture makes a bare chunk; tests
 * hang containers under it and fill them with numbered children. GetStart has to run before
 * Disturb and ExpectRestarted, because both walk the lists it builds. Disturb spoils positions and
 * active flags first, so a restart that did nothing would fail the comparison with the recorded
 * origins.
 */
#include <gtest/gtest.h>

#include "core/HubState.h"
#include "platform/device/Log.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "track/TerrainInformation.h"

namespace qv::testing {
namespace {

// Stands in for a collectible on a display: counts how often the chunk starts it.
class CountingCollectible final : public Behaviour {
public:
    static constexpr std::string_view kTypeName = "ItemInformation";
    std::string_view TypeName() const override { return kTypeName; }
    int starts = 0;
    // CallStart overrides nothing in Behaviour, so code that knows only the base class reaches it
    // through this entry, by its string name. The table is a function static, built once and
    // shared by all instances.
    const OperationTable& Operations() const override {
        static const OperationTable table =
            OperationTable::Of<CountingCollectible>({{"CallStart", &CountingCollectible::CallStart}});
        return table;
    }
    void CallStart() { ++starts; }
};

class TerrainInformationTest : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        chunk = &GameObject::Create("Chunk");
        information = &chunk->AddComponent<TerrainInformation>();
    }
    void TearDown() override { HubState::Restore(); }

    GameObject& Container(const char* name) { return GameObject::Create(name, &chunk->transform()); }

    // count children under parent, each at (0, 0, index) with a collectible when asked.
    std::vector<GameObject*> Fill(GameObject& parent, int count, bool collectible) {
        std::vector<GameObject*> made;
        for (int i = 0; i < count; ++i) {
            GameObject& child = GameObject::Create("Item" + std::to_string(i), &parent.transform());
            // Distinct z values make each recorded origin tell its object apart: Item1 sits at (0,
            // 0, 1), which the gathering test looks for at index 1.
            child.transform().SetLocalPosition({0, 0, static_cast<float>(i)});
            if (collectible) child.AddComponent<CountingCollectible>();
            made.push_back(&child);
        }
        return made;
    }

    // Moves and flips every gathered object, as a previous run would leave them.
    void Disturb() {
        // Fill keeps x and y at 0, so (9, 9, 9) is no object's origin. Both active flags are set
        // to the opposite of what ExpectRestarted wants.
        for (GameObject* display : information->listDisplays) {
            display->transform().SetLocalPosition({9, 9, 9});
            display->SetActive(false);
        }
        for (GameObject* instead : information->listInsteads) {
            instead->transform().SetLocalPosition({9, 9, 9});
            instead->SetActive(true);
        }
    }

    // startsEach is the total since the object was made, not the starts of the latest restart.
    // Objects and origins are paired by index, and each display must carry a CountingCollectible
    // because the lookup is dereferenced directly.
    void ExpectRestarted(int startsEach) {
        for (std::size_t i = 0; i < information->listDisplays.size(); ++i) {
            const GameObject& display = *information->listDisplays[i];
            EXPECT_TRUE(display.activeSelf());
            EXPECT_EQ(display.transform().localPosition(), information->listOriginPointDisplays[i]);
            EXPECT_EQ(display.GetComponent<CountingCollectible>()->starts, startsEach);
        }
        for (std::size_t i = 0; i < information->listInsteads.size(); ++i) {
            EXPECT_FALSE(information->listInsteads[i]->activeSelf());
            EXPECT_EQ(information->listInsteads[i]->transform().localPosition(),
                      information->listOriginPointInsteads[i]);
        }
    }

    // Built with the fixture, before SetUp creates objects, and ticked by hand so that a test can
    // look at the state between two frames.
    Engine engine;
    GameObject* chunk = nullptr;
    TerrainInformation* information = nullptr;
};

TEST_F(TerrainInformationTest, GathersDisplaysAndInsteadsInOrder) {
    GameObject& displays = Container("Displays");
    GameObject& insteads = Container("Insteads");
    GameObject& coinDisplays = Container("CoinDisplays");
    GameObject& coinInsteads = Container("CoinInsteads");
    information->containDisplays = &displays;
    information->containInsteads = &insteads;
    information->coinDisplays = &coinDisplays;
    information->coinInsteads = &coinInsteads;
    const auto direct = Fill(displays, 2, true);
    Fill(insteads, 1, true);
    // Coin items lie one level deeper than the direct ones, under a group inside the container, so
    // gathering has to reach grandchildren here.
    const auto coins = Fill(GameObject::Create("Run", &coinDisplays.transform()), 3, true);
    Fill(GameObject::Create("Run", &coinInsteads.transform()), 2, true);
    // A listed object that is itself content counts once; one that is not contributes its children.
    GameObject& single = Container("Train");
    single.AddComponent<CountingCollectible>();
    GameObject& holder = Container("Holder");
    const auto held = Fill(holder, 2, true);
    information->listObjectChilds = {&single, &holder};

    information->GetStart();
    // Pointers are compared in order: 2 direct, 3 coins, the single object and 2 held ones make 8.
    // The same objects in another order would fail.
    const std::vector<GameObject*> expected{direct[0], direct[1], coins[0], coins[1],
                                            coins[2],  &single,   held[0],  held[1]};
    EXPECT_EQ(information->listDisplays, expected);
    EXPECT_EQ(information->listInsteads.size(), 3u);
    EXPECT_EQ(information->listOriginPointDisplays.size(), 8u);
    EXPECT_EQ(information->listOriginPointDisplays[1], (Vector3{0, 0, 1}));
}

TEST_F(TerrainInformationTest, ADisplayWithoutContentIsReported) {
    GameObject& displays = Container("Displays");
    information->containDisplays = &displays;
    information->codeTerrain = "H04";
    Fill(displays, 1, false);
    LogCapture log;
    information->GetStart();
    EXPECT_TRUE(log.Contains("chunk H04: display 'Item0' carries neither"));
}

TEST_F(TerrainInformationTest, ImmediateRestartPutsEverythingBack) {
    information->containDisplays = &Container("Displays");
    information->containInsteads = &Container("Insteads");
    Fill(*information->containDisplays, 3, true);
    Fill(*information->containInsteads, 2, true);
    information->GetStart();
    Disturb();
    // No tick follows, so with false all the work has to be finished when the call returns.
    information->Restart(false);
    ExpectRestarted(1);
}

TEST_F(TerrainInformationTest, SpreadRestartOf25InsteadsAnd40DisplaysTakesSevenFrames) {
    information->containDisplays = &Container("Displays");
    information->containInsteads = &Container("Insteads");
    Fill(*information->containDisplays, 40, true);
    Fill(*information->containInsteads, 25, true);
    information->GetStart();
    Disturb();
    information->Restart(true);
    // The flag must still be set after each of six ticks and be cleared by the seventh, so
    // finishing early fails as well as finishing late.
    for (int frame = 1; frame <= 6; ++frame) {
        engine.Tick(0.02f);
        EXPECT_TRUE(information->startReset) << frame;
    }
    engine.Tick(0.02f);
    EXPECT_FALSE(information->startReset);
    ExpectRestarted(1);
    // A restart asked for while one runs starts over from the insteads.
    Disturb();
    information->Restart(true);
    engine.Tick(0.02f);
    // The second call comes one tick into the first restart. Both progress counters must read 0
    // straight away, before another tick, and the full seven frames are then allowed again.
    information->Restart(true);
    EXPECT_EQ(information->runReset, 0);
    EXPECT_EQ(information->typeReset, 0);
    for (int frame = 0; frame < 7; ++frame) engine.Tick(0.02f);
    EXPECT_FALSE(information->startReset);
}

TEST_F(TerrainInformationTest, TwoSidedDecorationFollowsTheEffectsLevel) {
    GameObject& decoration = Container("TwoSide");
    information->objectTwoSide = &decoration;
    const struct {
        int reducedEffect;
        bool shown;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        Modules::reducedEffect = c.reducedEffect;
        // Starts from the opposite of the expected state, so Restart has to change it: at level 2
        // the decoration is shown first and must end hidden.
        decoration.SetActive(!c.shown);
        information->Restart(false);
        EXPECT_EQ(decoration.activeSelf(), c.shown) << c.reducedEffect;
    }
}

}  // namespace
}  // namespace qv::testing
