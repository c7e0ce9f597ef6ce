/*
 * Drives the lobby and the room dialog against a room link played by the test, and checks what the
 * player would see and what is asked of the service. Each test sets the link's state or the list
 * of player names, lets game time pass with Seconds, then reads labels, buttons and the link's
 * notes. The link never enters a room by itself, so tests set inRoom to move between the two
 * dialogs. Player and room names live in static Modules fields and in the in-memory store.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "data/SaveLoadData.h"
#include "frontend/dialogs/ButtonStatus.h"
#include "multiplayer/ButtonRoom.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/MessageRoom.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"

namespace qv::testing {
namespace {

// The lobby and the room dialog beside the race's objects, on an in-memory store for the saved names.
class Lobby : public RaceFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the manager and the objects made below rely on it;
        // TearDown undoes things in the opposite order.
        RaceFixture::SetUp();
        Prefs::Use(KeyValueStore::OpenInMemory());
        SaveLoadData::khoaBiMat = "q7v4x2";
        GameObject& dialog = GameObject::Create("Network");
        lobby = &dialog.AddComponent<MessageNetwork>();
        lobby->inputNamePlay = &Field(dialog, "NamePlay");
        lobby->inputNameRoom = &Field(dialog, "NameRoom");
        lobby->contentListRoom = &Child(dialog, "ListRoom");
        // This row is the template for the list. It is named "Item", the name Rows and
        // TemplateShown look for, and carries the two labels and the ButtonRoom that a room's row
        // needs.
        GameObject& row = Child(*lobby->contentListRoom, "Item");
        for (const char* label : {"Member", "Name"}) Child(row, label).AddComponent<Label>();
        row.AddComponent<ButtonRoom>().networkManagerBox = &dialog;
        lobby->quickMessageBox = &Child(dialog, "QuickMessage");
        lobby->textContentMessage = &lobby->quickMessageBox->AddComponent<Label>();
        // The box starts hidden, so finding it active later proves that a message was shown.
        lobby->quickMessageBox->SetActive(false);
        manager->messageLobbyBox = &dialog;

        GameObject& roomDialog = Dialog("Room");
        roomView = &roomDialog.AddComponent<MessageRoom>();
        roomView->textTitleMessage = &Child(roomDialog, "Title").AddComponent<Label>();
        roomView->nameCompetitor = &Child(roomDialog, "Competitor").AddComponent<Label>();
        roomView->butKick = &StatusButton(roomDialog, "ButtonKick");
        roomView->butStart = &StatusButton(roomDialog, "ButtonStart");
        manager->messageRoomBox = &roomDialog;
        // The flag is set directly, so the link counts as in the lobby without a Connect being
        // noted.
        link.connected = true;
    }
    void TearDown() override {
        Prefs::Close();
        RaceFixture::TearDown();
    }
    static TextInput& Field(GameObject& dialog, const char* name) {
        GameObject& field = Child(dialog, name);
        auto& input = field.AddComponent<TextInput>();
        input.textLabel = &Child(field, "Text").AddComponent<Label>();
        // White is the normal colour; the name checks turn it red, and the tests compare against
        // both.
        input.textLabel->color = Color::white();
        return input;
    }
    static GameObject& StatusButton(GameObject& dialog, const char* name) {
        GameObject& button = Child(dialog, name);
        button.AddComponent<Button>();
        button.AddComponent<ButtonStatus>();
        return button;
    }
    // Reads the list as the player sees it: the template and inactive rows are skipped, and each
    // other row gives its name and member count, such as "R1 1/2".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : lobby->contentListRoom->children()) {
            if (row->name == "Item" || !row->activeSelf()) continue;
            rows.push_back(row->transform().Find("Name")->gameObject().GetComponent<Label>()->text + " " +
                           row->transform().Find("Member")->gameObject().GetComponent<Label>()->text);
        }
        return rows;
    }
    // Replaces the service's rooms with R1 to R<count>, each holding one player of two. The list
    // on screen changes only after UpdateRooms and a little time.
    void Rooms(int count) {
        link.rooms.clear();
        for (int index = 1; index <= count; ++index) link.rooms.push_back({"R" + std::to_string(index), 1, 2});
    }
    bool TemplateShown() const { return lobby->contentListRoom->transform().Find("Item")->gameObject().activeSelf(); }
    static bool Enabled(GameObject* button) { return button->GetComponent<Button>()->interactable; }

    MessageNetwork* lobby = nullptr;
    MessageRoom* roomView = nullptr;
};

TEST_F(Lobby, TheListShowsTheFirstTenRoomsAndNoneWhenThereAreNone) {
    lobby->CallStart();
    // Twelve rooms are two more than the list shows, so R11 and R12 must be missing.
    Rooms(12);
    lobby->UpdateRooms();
    Seconds(0.02f);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), "R1 1/2");
    EXPECT_EQ(rows.back(), "R10 1/2");
    EXPECT_FALSE(TemplateShown());
    EXPECT_GE(link.roomRequests, 1);

    // Going from ten rows to none shows that old rows are cleared, and that the template does not
    // appear in their place.
    Rooms(0);
    lobby->UpdateRooms();
    Seconds(0.02f);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(TemplateShown());
}

TEST_F(Lobby, TheListIsFrozenWhileThePlayerIsInARoom) {
    Rooms(2);
    lobby->UpdateRooms();
    Seconds(0.02f);
    // From here the link is in a room, so the update with five rooms must leave the two earlier
    // rows alone.
    link.inRoom = true;
    Rooms(5);
    lobby->UpdateRooms();
    Seconds(0.02f);
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(Lobby, ARowJoinsTheRoomItNamesUnderTheCheckedPlayerName) {
    Rooms(3);
    lobby->UpdateRooms();
    Seconds(0.02f);
    lobby->inputNamePlay->text = "  Zed ";
    // Child 0 is the template, so child 2 is the second room's row, R2. The click must also take
    // the typed name, trimmed from "  Zed " to "Zed".
    lobby->contentListRoom->transform().GetChild(2)->gameObject().GetComponent<ButtonRoom>()->ClickButton();
    EXPECT_EQ(link.joined, std::vector<std::string>{"R2"});
    EXPECT_EQ(Modules::namePlayOnline, "Zed");
}

// Create checks the player's name first, the room's second; names are saved trimmed, the room is made as typed.
TEST_F(Lobby, CreatingChecksBothNames) {
    struct Case {
        const char* player;
        const char* room;
        std::vector<std::string> created;
        bool playerRed, roomRed;
    } const cases[] = {
        {"   ", "Fun", {}, true, false},
        {"Ann", " \t", {}, false, true},
        {" Ann ", " Fun ", {" Fun "}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.player + "' '" + c.room + "'");
        // The link keeps adding to its notes, so they are cleared for each case; otherwise a
        // refused creation would still show an earlier case's room.
        link.created.clear();
        lobby->OpenLobby();
        // The fields are filled after the lobby opens, so the typed names are what the button
        // reads, whatever opening puts there.
        lobby->inputNamePlay->text = c.player;
        lobby->inputNameRoom->text = c.room;
        lobby->ButtonCreateRoom();
        EXPECT_EQ(link.created, c.created);
        EXPECT_EQ(lobby->inputNamePlay->textLabel->color == Color::Rgb(255, 0, 0), c.playerRed);
        EXPECT_EQ(lobby->inputNameRoom->textLabel->color == Color::Rgb(255, 0, 0), c.roomRed);
        // Slightly over a second, so the red has run out before the colours are compared and the
        // next case starts with white labels.
        Seconds(1.02f);
        EXPECT_EQ(lobby->inputNamePlay->textLabel->color, Color::white()) << "the red goes after a second";
        EXPECT_EQ(lobby->inputNameRoom->textLabel->color, Color::white());
        lobby->ButtonCloseBox();
    }
    // These values come from the last case: " Ann " and " Fun " are kept without their spaces,
    // although the room was requested with them.
    EXPECT_EQ(Modules::namePlayOnline, "Ann");
    EXPECT_EQ(Modules::nameRoomOnline, "Fun");
    EXPECT_EQ(SaveLoadData::LoadData("NetworkNameRoom", false), "Fun");
}

TEST_F(Lobby, ARefusedCreationSaysTheNameIsTakenAndASecondMessageKeepsItsOwnTime) {
    lobby->OnCreateFailed();
    EXPECT_TRUE(lobby->quickMessageBox->activeSelf());
    EXPECT_EQ(lobby->textContentMessage->text, "Room name already exists, please enter another name!");
    Seconds(0.5f);
    // The second message arrives at 0.5 s. At 1.2 s it must still be up, so the first message's
    // timer may not close it; at 1.6 s, 1.1 s after it appeared, it must be gone.
    lobby->OnJoinFailed();
    Seconds(0.7f);
    EXPECT_TRUE(lobby->quickMessageBox->activeSelf()) << "1.2 s after the first, 0.7 s after the second";
    EXPECT_EQ(lobby->textContentMessage->text, "The race was started in this room, please choose another room!");
    Seconds(0.4f);
    EXPECT_FALSE(lobby->quickMessageBox->activeSelf());
}

TEST_F(Lobby, TheRoomDialogFollowsTheNamesOnTheMasterAndOnTheJoiner) {
    link.inRoom = true;
    link.roomName = "Fun";
    link.master = true;
    // The test changes only this list between the two titles, so the count in "(1/2)" and "(2/2)"
    // follows the names. With one name there is no competitor: a placeholder is shown and kicking
    // is disabled.
    Modules::listNamePlayer = {"Ann"};
    Seconds(0.02f);
    ASSERT_TRUE(roomView->gameObject().activeSelf()) << "being in a room opens the room dialog";
    EXPECT_EQ(roomView->textTitleMessage->text, "Fun (1/2)");
    EXPECT_EQ(roomView->nameCompetitor->text, "COMPETITOR");
    EXPECT_FALSE(Enabled(roomView->butKick));
    Modules::listNamePlayer = {"Ann", "Bob"};
    Seconds(0.02f);
    EXPECT_EQ(roomView->textTitleMessage->text, "Fun (2/2)");
    EXPECT_EQ(roomView->nameCompetitor->text, "Bob");
    EXPECT_TRUE(Enabled(roomView->butKick));
    EXPECT_TRUE(Enabled(roomView->butStart));

    // On the joiner the competitor is the master and the buttons keep what they had.
    link.master = false;
    // The master's name comes first in the list. The master therefore shows the second name as
    // competitor, and a joiner the first, here "Ann" rather than its own "Cy".
    Modules::listNamePlayer = {"Ann", "Cy"};
    Seconds(0.02f);
    EXPECT_EQ(roomView->nameCompetitor->text, "Ann");
    EXPECT_TRUE(Enabled(roomView->butStart));

    link.inRoom = false;
    Seconds(0.02f);
    EXPECT_TRUE(lobby->gameObject().activeSelf()) << "leaving the room gives the lobby back";
}

}  // namespace
}  // namespace qv::testing
