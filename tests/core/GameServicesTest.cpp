/*
 * Checks how a missing service is reported by the services object, by the null objects and by the
 * scene loader. A fresh GameServices gives a reason for each service it visits; pointing a field
 * at a real implementation makes that reason empty, and the loader refuses a scene that requires a
 * service which still has one. Services() is shared state, so the loader fixture installs test
 * services before each test and assigns a fresh object after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneLoader.h"
#include "core/GameServices.h"
#include "core/NullServices.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/SavedValuesLog.h"
#include "support/TestServices.h"

namespace qv::testing {
namespace {

std::size_t Occurrences(const std::string& text, std::string_view fragment) {
    std::size_t count = 0;
    // The search resumes one character after the last hit, so overlapping matches count too: "aa"
    // is found twice in "aaa".
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

TEST(GameServicesTest, AFreshObjectHoldsANamedNullObjectForEveryService) {
    const GameServices services;
    std::vector<std::string> names;
    services.VisitServices([&](std::string_view name, const GameService& service) {
        names.emplace_back(name);
        EXPECT_FALSE(service.Absence().empty()) << name;
        EXPECT_EQ(services.Absence(name), service.Absence()) << name;
    });
    // A service added to the visit or taken out of it changes this count, so the number has to
    // follow.
    EXPECT_EQ(names.size(), 21u);
    EXPECT_EQ(services.Absence("savedValues"), "progress is not saved");
    // The lookup needs the exact field name. An unknown name gets a text of its own and not an
    // empty one, so a misspelt name cannot pass for a present service.
    EXPECT_EQ(services.Absence("saved values"), "there is no service of that name");
}

TEST(GameServicesTest, ARealServiceIsNotAbsent) {
    GameServices services;
    SavedValuesLog saves;
    TableTexts texts;
    services.savedValues = &saves;
    services.texts = &texts;
    EXPECT_EQ(services.Absence("texts"), "");
    EXPECT_EQ(services.Absence("sound"), "the hub's sounds are not played");
    // A fake built on a null object is still absent as far as scenes are concerned.
    EXPECT_EQ(services.Absence("savedValues"), "progress is not saved");
}

TEST(GameServicesTest, ANullObjectSaysOnceAtFirstUseThatItIsAbsentAndAnswersNeutrally) {
    Engine engine;
    LogCapture log;
    NoSavedValues saves;
    NoTexts texts;
    NoTrapProbe traps;
    EXPECT_EQ(log.Text(), "");
    saves.Save(SavedValue::coin);
    // The second call is what gives the count of 1 below its meaning: it must add no second
    // message.
    saves.Save(SavedValue::key);
    EXPECT_EQ(texts.Text("playSaveMe"), "playSaveMe");
    EXPECT_EQ(texts.Text("menuApply"), "menuApply");
    EXPECT_EQ(traps.TrapClosed(GameObject::Create("Rail")), std::nullopt);
    EXPECT_EQ(Occurrences(log.Text(), "savedValues: no service; progress is not saved"), 1u) << log.Text();
    EXPECT_EQ(Occurrences(log.Text(), "texts: no service; texts show their keys"), 1u) << log.Text();
    EXPECT_EQ(Occurrences(log.Text(), "trapProbe: no service;"), 1u) << log.Text();
}

TEST(GameServicesTest, ATestSetsUpItsServicesByAssigningAFreshObject) {
    SavedValuesLog saves;
    Services().savedValues = &saves;
    // Assigning a whole new object also drops the pointer to the local saves log.
    Services() = GameServices{};
    EXPECT_EQ(Services().savedValues->Absence(), "progress is not saved");
    // The test services go into the same shared object, not a copy. Afterwards the hero counts as
    // real while savedValues is still absent, which the refused scene below relies on.
    EXPECT_EQ(&InstallTestServices(), &Services());
    EXPECT_EQ(Services().Absence("hero"), "");
    EXPECT_FALSE(Services().Absence("savedValues").empty());
}

class GameSceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(std::string(QV_TEST_DATA) + "/assets");
        engine.SetSceneBuilder(GameSceneLoader::Load);
        InstallTestServices();
    }
    void TearDown() override { Services() = GameServices{}; }

    Engine engine;
};

TEST_F(GameSceneLoaderTest, ASceneWhoseRequiredServiceIsAbsentIsRefusedNamingSceneAndService) {
    LogCapture log;
    EXPECT_FALSE(engine.LoadSceneNow("NeedsSavedValues"));
    EXPECT_TRUE(
        log.Contains("scenes/NeedsSavedValues.json: the scene is refused: it requires 'savedValues' "
                     "(progress is not saved)"))
        << log.Text();
    EXPECT_FALSE(log.Contains("'texts'")) << log.Text();
    EXPECT_EQ(engine.activeScene().FindByPath("Needy"), nullptr);
}

TEST_F(GameSceneLoaderTest, TheSameSceneLoadsOnceTheServiceIsReal) {
    // Derives from SavedValues itself, because a fake derived from the null object would still
    // count as absent and the scene would be refused again.
    class StoredValues final : public SavedValues {
    public:
        void Save(SavedValue) override {}
    } stored;
    Services().savedValues = &stored;
    ASSERT_TRUE(engine.LoadSceneNow("NeedsSavedValues"));
    EXPECT_NE(engine.activeScene().FindByPath("Needy"), nullptr);
}

}  // namespace
}  // namespace qv::testing
