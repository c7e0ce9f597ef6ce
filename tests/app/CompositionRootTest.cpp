/*
 * Checks which entries of the global service table are real while a CompositionRoot is alive, and
 * that they are absent again once it is destroyed. A service counts as real when its Absence()
 * text is empty. The second test takes its names from the requires lists of the shipped scenes, so
 * a scene that asks for a service the root does not fill fails here.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/CompositionRoot.h"
#include "platform/object/Assets.h"

namespace qv {
namespace {

std::set<std::string> RealServices() {
    std::set<std::string> real;
    Services().VisitServices([&](std::string_view name, const GameService& service) {
        if (service.Absence().empty()) real.emplace(name);
    });
    return real;
}

TEST(CompositionRoot, FillsTheRealServicesWhileItLivesAndLeavesTheRestAbsent) {
    Assets::SetRoot(QV_TEST_ASSETS);
    // Starts from a fresh table, so services left over from elsewhere in the process cannot pass
    // for the root's own.
    Services() = GameServices{};
    {
        const CompositionRoot root;
        EXPECT_EQ(
            RealServices(),
            (std::set<std::string>{"savedValues",   "runGoals",        "hero",         "chaser",      "followCamera",
                                   "areaClearing",  "trapProbe",       "texts",        "itemButtons", "sound",
                                   "mainPage",      "powerUps",        "heroItems",    "bonusRoad",   "balloon",
                                   "trackPosition", "countdownPanels", "revivalOffer", "hudBanner",   "revivalEffects",
                                   "room"}));
        EXPECT_EQ(Services().texts->Text("playSaveMe"), "Save me!");
    }
    EXPECT_TRUE(RealServices().empty());
}

TEST(CompositionRoot, EveryServiceAShippedSceneRequiresIsReal) {
    Assets::SetRoot(QV_TEST_ASSETS);
    const CompositionRoot root;
    int requiring = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QV_TEST_ASSETS) + "/scenes")) {
        std::ifstream file(entry.path());
        const nlohmann::json scene = nlohmann::json::parse(file);
        const auto required = scene.find("requires");
        if (required == scene.end()) continue;
        ++requiring;
        for (const auto& name : *required) {
            EXPECT_EQ(Services().Absence(name.get<std::string>()), "") << entry.path() << " requires " << name;
        }
    }
    // Without this count the test would also pass if no scene listed a requirement.
    EXPECT_GE(requiring, 1);
}

}  // namespace
}  // namespace qv
