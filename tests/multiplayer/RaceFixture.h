/*
 * Stands up the services, scene objects and hub state that an online race touches, on top of a
 * fake room link that the tests drive by hand. SetUp puts the shared state in Modules back first,
 * then installs the services, then builds the objects. A test sets fields on the link or queues
 * events and calls there, and runs frames with Seconds so that the manager, finder and banner can
 * react. Outcomes are read back from Modules, the link's records, the log of saved values and the
 * page's counters.
 */
#pragma once

#include <gtest/gtest.h>

#include "FakeRoomLink.h"
#include "core/GameServices.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "core/NullServices.h"
#include "multiplayer/MessageFindOpponent.h"
#include "multiplayer/MessageResultOnline.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/NetworkRoom.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "multiplayer/SendViewEnemyNew.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "support/SavedValuesLog.h"
#include "support/TestServices.h"

namespace qv::testing {

// The main page, as far as a race uses it.
class RaceMainPage final : public NoMainPage {
public:
    // The counters start at zero with each test, because the page is a member of the fixture and
    // GoogleTest builds a new fixture per test.
    int runsStarted = 0;
    int menusShown = 0;
    int pauseEnabled = 0;
    void StartOnlineRun() override { ++runsStarted; }
    void HidePlayLayer() override {}
    void EnablePauseButton() override { ++pauseEnabled; }
    void ShowMenu() override { ++menusShown; }
};

// One device of a race: the room protocol on its scene object, the find-opponents dialog, the opponent view
// panel with its banner, the result message and dialog, all wired into the hub as the main scene wires them.
class RaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Modules is static and outlives a test, so the state is restored here as well as in
        // TearDown. A test then starts clean whatever ran before it.
        HubState::Restore();
        Modules::fbMyAvatar = Modules::fbEnemyAvatar = nullptr;
        Modules::namePlayOnline = "Ann";
        GameServices& services = InstallTestServices();
        services.room = &room;
        services.savedValues = &saved;
        services.mainPage = &mainPage;

        GameObject& managerObject = GameObject::Create("NetworkManager");
        finder = &Dialog("FindOpponents").AddComponent<MessageFindOpponent>();
        finder->enemyAvatar = &Child(finder->gameObject(), "EnemyAvatar").AddComponent<UiImage>();
        finder->myAvatar = &Child(finder->gameObject(), "MyAvatar").AddComponent<UiImage>();
        finder->numLoading = &Child(finder->gameObject(), "Count").AddComponent<Label>();
        finder->iconLoading = &Child(finder->gameObject(), "Searching");
        manager = &managerObject.AddComponent<NetworkMagnager>();
        manager->messageFindBox = &finder->gameObject();
        manager->tranSyncServer = &Template(managerObject, "PreSyncServer");
        manager->tranSyncClient = &Template(managerObject, "PreSyncClient");
        manager->imageShowLive = &GameObject::Create("Live").AddComponent<UiImage>();

        GameObject& panel = GameObject::Create("ViewEnemy");
        banner = &panel.AddComponent<RunEffectViewEnemy>();
        banner->banner = &Child(panel, "Banner");
        banner->textMessage = &banner->banner->AddComponent<Label>();
        // Tests that wait for the end of the banner run 2.1 seconds, five frames past this value.
        banner->bannerSeconds = 2;
        Modules::panelViewEnemy = &panel;

        Modules::panelTextEffectWinLose = &GameObject::Create("TextEffectWinLose");
        // Child order matters from here on: the backing takes index 0, so the texts sit at index
        // 1, and within them the result, title and coins are 0, 1 and 2. The result tests look the
        // labels up by these positions.
        Child(*Modules::panelTextEffectWinLose, "Backing");
        GameObject& texts = Child(*Modules::panelTextEffectWinLose, "Texts");
        for (const char* name : {"Result", "Title", "Coins"}) Child(texts, name).AddComponent<Label>();
        Modules::resultOnlineBox = &Dialog("ResultOnline");
        Modules::resultOnlineBox->AddComponent<MessageResultOnline>();
    }
    void TearDown() override {
        Modules::fbMyAvatar = Modules::fbEnemyAvatar = nullptr;
        HubState::Restore();
    }

    static GameObject& Dialog(const char* name) {
        GameObject& dialog = GameObject::Create(name);
        dialog.SetActive(false);
        return dialog;
    }
    static GameObject& Child(GameObject& parent, const char* name) {
        return GameObject::Create(name, &parent.transform());
    }
    static GameObject& Template(GameObject& parent, const char* name) {
        GameObject& pattern = Child(parent, name);
        pattern.AddComponent<SendViewEnemyNew>();
        pattern.SetActive(false);
        return pattern;
    }
    // CallStart runs at once, before any frame, so the connect request can be checked straight
    // after this call.
    void OpenFinder() {
        finder->gameObject().SetActive(true);
        finder->CallStart();
    }
    // Runs whole frames of 0.02 s. The small margin absorbs float error in the sum, so
    // Seconds(0.02f) is exactly one frame and Seconds(0.1f) is five, not six.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine.Tick(0.02f);
    }
    // A room of two this device is in, as master or joiner, with a race under way.
    void Racing(bool asMaster) {
        link.connected = link.inRoom = true;
        link.master = asMaster;
        link.players = 2;
        Modules::startViewOnline = true;
        Modules::panelViewEnemy->SetActive(true);
        // Readies the banner for a new result, so a test can call Racing once per case in a loop.
        banner->ResetView();
    }
    std::string Countdown() const { return finder->numLoading->text; }

    Engine engine;
    // The game's room service over the fake link.
    NetworkRoom room{std::make_unique<FakeRoomLink>()};
    // Bound to the link owned by the room, so it has to be declared after it: members are
    // initialised in declaration order. The cast holds because the room was just given a
    // FakeRoomLink.
    FakeRoomLink& link = static_cast<FakeRoomLink&>(*room.Link());
    SavedValuesLog saved;
    RaceMainPage mainPage;
    NetworkMagnager* manager = nullptr;
    MessageFindOpponent* finder = nullptr;
    RunEffectViewEnemy* banner = nullptr;
};

}  // namespace qv::testing
