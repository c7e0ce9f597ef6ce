/*
 * Runs a two-player race room from the first join to the clean-up. Update drains the link's events
 * once a frame, and Handle turns them into room steps, dialog notices or, through OnCall, methods
 * named by the other device. The master starts a race by a chain of calls: SendSyncServer on the
 * guest, SendSyncClient back on the master, then SendStartGame for both. Each side creates its
 * write object before the other looks it up. Names and race flags are shared through Modules;
 * ResetRoom drops the names and the sync objects when the room is left or lost.
 */
#include "multiplayer/NetworkMagnager.h"

#include <utility>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "multiplayer/MessageFindOpponent.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "multiplayer/SendViewEnemyNew.h"
#include "online/ScoreUpload.h"
#include "platform/device/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
// An avatar is a small picture: anything larger is refused before it is decoded.
constexpr ImageLimits kAvatarLimits{.maxWidth = 512, .maxHeight = 512, .maxInputBytes = 256u << 10};

template <class T>
T* ComponentOf(GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The name under which the other device's copy of a template is looked up: "PreSyncServer" becomes
// "PreSyncServer(Clone)". FindSyncRead depends on this exact form.
std::string ReplicatedName(const GameObject& pattern) { return pattern.name + "(Clone)"; }
}  // namespace

// Constructor and destructor are defined here because the header only declares RenderTexture, and
// the unique_ptr needs the full type to delete it.
NetworkMagnager::NetworkMagnager() = default;
NetworkMagnager::~NetworkMagnager() = default;

void NetworkMagnager::VisitFields(FieldVisitor& v) {
    v("messageFindBox", messageFindBox);
    v("messageLobbyBox", messageLobbyBox);
    v("messageRoomBox", messageRoomBox);
    v("tranSyncServer", tranSyncServer);
    v("tranSyncClient", tranSyncClient);
    v("imageShowLive", imageShowLive);
    v("cameraRender", cameraRender);
    v("widthRender", widthRender, FieldRange::Between(1, 512));
    v("heightRender", heightRender, FieldRange::Between(1, 512));
}

OperationTable NetworkMagnager::DeclareOperations() {
    return OperationTable::Of<NetworkMagnager>({
        {"StartGame", &NetworkMagnager::StartGame},
        {"KickPlayer", &NetworkMagnager::KickPlayer},
        {"CancelRoom", &NetworkMagnager::CancelRoom},
        {"DisconectNetwork", &NetworkMagnager::DisconectNetwork},
        {"SyncAvatar", &NetworkMagnager::SyncAvatar},
        {"ResetRoom", &NetworkMagnager::ResetRoom},
    });
}

void NetworkMagnager::Awake() {
    Modules::networkManager = &gameObject();
    // Made before the camera is pointed at it; MakeSyncObject later hands the same texture to the
    // sync views. The camera then stays off until SendStartGame.
    renderTexture_ = std::make_unique<RenderTexture>(widthRender, heightRender);
    if (auto* camera = ComponentOf<Camera>(cameraRender)) camera->SetTargetTexture(renderTexture_.get());
    if (cameraRender != nullptr) cameraRender->SetActive(false);
}

void NetworkMagnager::OnDestroy() {
    // The camera was given a bare pointer to renderTexture_, which dies with this object, so it is
    // detached first.
    if (auto* camera = ComponentOf<Camera>(cameraRender)) camera->SetTargetTexture(nullptr);
    // Cleared only while it still names this object, so that another manager registered since then
    // stays in place.
    if (Modules::networkManager == &gameObject()) Modules::networkManager = nullptr;
}

NetworkMagnager* NetworkMagnager::Current() { return ComponentOf<NetworkMagnager>(Modules::networkManager); }

RoomLink* NetworkMagnager::Link() { return Services().room->Link(); }

void NetworkMagnager::Update() {
    RoomLink* link = Link();
    if (link == nullptr) return;
    // Events come before the views, so a sync object created or destroyed by a call in this frame
    // is already taken into account when the views are serialized.
    for (const RoomLink::Event& event : link->Poll()) Handle(event);
    SerializeSyncObjects();
}

void NetworkMagnager::Handle(const RoomLink::Event& event) {
    using Kind = RoomLink::Event::Kind;
    switch (event.kind) {
        case Kind::connectFailed:
            Log::Info("room: no connection: " + event.reason);
            if (auto* finder = ComponentOf<MessageFindOpponent>(messageFindBox)) finder->OnConnectFailed(event.reason);
            return;
        case Kind::createdRoom:
            return OnCreatedRoom();
        case Kind::joinedRoom:
            return OnJoinedRoom();
        case Kind::leftRoom:
            return OnLeftRoom();
        case Kind::otherLeft:
            return OnOtherPlayerLeft();
        case Kind::connectionLost:
            return OnConnectionLost();
        case Kind::joinRandomFailed:
            // Both the search dialog and the lobby can be concerned by a failed random join, so
            // whichever of them exists is told.
            if (auto* finder = ComponentOf<MessageFindOpponent>(messageFindBox)) finder->OnJoinRandomFailed();
            if (auto* lobby = ComponentOf<MessageNetwork>(messageLobbyBox)) lobby->OnJoinRandomFailed();
            return;
        case Kind::createFailed:
            if (auto* lobby = ComponentOf<MessageNetwork>(messageLobbyBox)) lobby->OnCreateFailed();
            return;
        case Kind::joinFailed:
            if (auto* lobby = ComponentOf<MessageNetwork>(messageLobbyBox)) lobby->OnJoinFailed();
            return;
        case Kind::roomList:
            // The list is redrawn only while the lobby is really visible, its parents included.
            if (auto* lobby = ComponentOf<MessageNetwork>(messageLobbyBox);
                lobby != nullptr && lobby->gameObject().activeInHierarchy())
                lobby->ShowRooms();
            return;
        case Kind::call:
            return OnCall(event.method, event.arguments);
    }
}

// The service's answer can arrive after the player has closed the search. The new room is then
// left at once and no name is entered.
void NetworkMagnager::OnCreatedRoom() {
    auto* finder = ComponentOf<MessageFindOpponent>(messageFindBox);
    if (finder != nullptr && finder->ClosedWhileCreating()) {
        Log::Info("room: created after the search was closed; leaving it");
        CancelRoom();
        return;
    }
    if (finder != nullptr) finder->createPending = false;
    // The creator becomes entry 0 and AskJoinRoom appends the guest as entry 1; KickPlayer and the
    // room dialog rely on that order.
    Modules::listNamePlayer = {Modules::namePlayOnline};
    Log::Info("room: created, waiting for an opponent");
}

// The master is entered by OnCreatedRoom, so only a guest introduces itself here. The answer is
// the master's SendJoinRoom with the full list.
void NetworkMagnager::OnJoinedRoom() {
    RoomLink* link = Link();
    if (link == nullptr || link->IsMaster()) return;
    Log::Info("room: joined '" + link->RoomName() + "'");
    link->Send("AskJoinRoom", RoomLink::Target::master, {RoomLink::BytesOf(Modules::namePlayOnline)});
}

void NetworkMagnager::OnLeftRoom() {
    Log::Info("room: left");
    ResetRoom();
}

// A room with one player gone is given up: this device leaves too, and the clean-up follows in
// ResetRoom once the link reports leftRoom.
void NetworkMagnager::OnOtherPlayerLeft() {
    Log::Info("room: the other player left");
    if (Modules::startViewOnline) {
        if (auto* banner = ComponentOf<RunEffectViewEnemy>(Modules::panelViewEnemy)) banner->StartView(true);
    }
    CancelRoom();
}

// Losing the link in a race counts as a fail. There is no room left to leave, so ResetRoom is
// called directly and not through CancelRoom.
void NetworkMagnager::OnConnectionLost() {
    Log::Info("room: the connection to the room service was lost");
    if (Modules::startViewOnline) ++Modules::failNow;
    ResetRoom();
}

void NetworkMagnager::OnCall(const std::string& method, const std::vector<RoomLink::Bytes>& arguments) {
    // A call without arguments is read as carrying an empty text, so the handlers below need no
    // check of their own.
    const auto text = [&arguments] { return arguments.empty() ? std::string() : RoomLink::TextOf(arguments[0]); };
    if (method == "AskJoinRoom") return AskJoinRoom(text());
    if (method == "SendJoinRoom") return SendJoinRoom(text());
    if (method == "SendKickPlayer") return SendKickPlayer(text());
    if (method == "SendSyncAvatar") return SendSyncAvatar(arguments.empty() ? RoomLink::Bytes{} : arguments[0]);
    if (method == "SendNullAvatar") return SendNullAvatar();
    if (method == "SendSyncServer") return SendSyncServer();
    if (method == "SendSyncClient") return SendSyncClient();
    if (method == "SendStartGame") return SendStartGame();
    // The name comes from the other device, so at most its first 64 characters reach the log.
    Log::Warning("room: the other device called '" + method.substr(0, 64) + "', which the game does not know");
}

// First step of the start, for the master only. The write object must exist before the call goes
// out, because the guest looks it up by name on receiving it.
void NetworkMagnager::StartGame() {
    RoomLink* link = Link();
    if (link == nullptr || !link->IsMaster()) return;
    link->CloseRoom();
    syncWrite = CreateSyncWrite(tranSyncServer);
    link->Send("SendSyncServer", RoomLink::Target::others, {});
}

// Second step, on the guest: it binds to the master's object and creates its own before answering,
// since the master looks for that one next.
void NetworkMagnager::SendSyncServer() {
    RoomLink* link = Link();
    if (link == nullptr) return;
    syncRead = FindSyncRead(tranSyncServer);
    syncWrite = CreateSyncWrite(tranSyncClient);
    link->Send("SendSyncClient", RoomLink::Target::master, {});
}

// Third step, back on the master, which now has both objects. The start goes to all, not to
// others, so that both devices begin from the same call.
void NetworkMagnager::SendSyncClient() {
    RoomLink* link = Link();
    if (link == nullptr) return;
    syncRead = FindSyncRead(tranSyncClient);
    link->Send("SendStartGame", RoomLink::Target::all, {});
}

void NetworkMagnager::SendStartGame() {
    Log::Info("room: the race starts");
    if (cameraRender != nullptr) cameraRender->SetActive(true);
    // From here a lost link counts as a fail and a departing opponent brings up the banner.
    Modules::startViewOnline = true;
    liveFrames = 0;
    Services().mainPage->StartOnlineRun();
    if (messageFindBox != nullptr) messageFindBox->SetActive(false);
    for (GameObject* dialog : {messageLobbyBox, messageRoomBox}) {
        if (dialog != nullptr) dialog->SetActive(false);
    }
}

// The guest is entry 1, so a list of fewer than two names leaves nobody to kick and must not be
// indexed.
void NetworkMagnager::KickPlayer() {
    RoomLink* link = Link();
    if (link == nullptr || !link->IsMaster() || Modules::listNamePlayer.size() < 2) return;
    link->Send("SendKickPlayer", RoomLink::Target::others, {RoomLink::BytesOf(Modules::listNamePlayer[1])});
}

// The kicked device leaves by itself; a name other than this player's is ignored.
void NetworkMagnager::SendKickPlayer(const std::string& name) {
    if (name == Modules::namePlayOnline) CancelRoom();
}

// Does nothing outside a room, so callers need not check first. Local state is cleared later, by
// ResetRoom, not here.
void NetworkMagnager::CancelRoom() {
    if (RoomLink* link = Link(); link != nullptr && link->InRoom()) link->LeaveRoom();
}

void NetworkMagnager::DisconectNetwork() {
    if (RoomLink* link = Link()) link->Disconnect();
}

// A missing picture and one that fails to encode both end in SendNullAvatar, so the other device
// is told either way.
void NetworkMagnager::SyncAvatar() {
    RoomLink* link = Link();
    if (link == nullptr) return;
    if (Modules::fbMyAvatar != nullptr) {
        EncodedImage jpeg = ImageCodec::EncodeJpeg(*Modules::fbMyAvatar);
        if (jpeg.Ok()) {
            link->Send("SendSyncAvatar", RoomLink::Target::others, {std::move(jpeg.bytes)});
            return;
        }
    }
    link->Send("SendNullAvatar", RoomLink::Target::others, {});
}

void NetworkMagnager::SendSyncAvatar(const RoomLink::Bytes& jpeg) {
    // With kAvatarLimits, input above 262,144 bytes (256 << 10) or a picture over 512 pixels on a
    // side is refused and handled like a player without an avatar.
    DecodedImage decoded = ImageCodec::Decode(jpeg, kAvatarLimits);
    if (!decoded.Ok()) {
        Log::Warning("room: the opponent's avatar could not be read: " + decoded.error);
        return SendNullAvatar();
    }
    receiveImage = std::make_shared<const Image>(std::move(decoded.image));
    Modules::fbEnemyAvatar = receiveImage;
    UpdateAvatarEnemy();
}

void NetworkMagnager::SendNullAvatar() { UpdateAvatarEnemy(); }

void NetworkMagnager::UpdateAvatarEnemy() const {
    if (auto* finder = ComponentOf<MessageFindOpponent>(messageFindBox)) finder->UpdateAvatarEnemy();
}

// Only the master extends the list, then sends it whole so that both devices hold the same order:
// {"Ann"} plus "Bob" travels as "Ann;Bob".
void NetworkMagnager::AskJoinRoom(const std::string& name) {
    RoomLink* link = Link();
    if (link == nullptr || !link->IsMaster()) return;
    Modules::listNamePlayer.push_back(name);
    link->Send("SendJoinRoom", RoomLink::Target::others,
               {RoomLink::BytesOf(ImportDataArray(Modules::listNamePlayer, kNameSplit))});
}

void NetworkMagnager::SendJoinRoom(const std::string& names) {
    Modules::listNamePlayer = ExportDataArray(names, kNameSplit);
}

// Can run without a race or twice in a row: DestroySync skips null pointers and leaves null
// behind.
void NetworkMagnager::ResetRoom() {
    DestroySync(syncWrite);
    DestroySync(syncRead);
    if (cameraRender != nullptr) cameraRender->SetActive(false);
    Modules::listNamePlayer.clear();
    if (Modules::startViewOnline && Modules::panelViewEnemy != nullptr && Modules::panelViewEnemy->activeSelf()) {
        if (auto* banner = Modules::panelViewEnemy->GetComponent<RunEffectViewEnemy>()) banner->StartView(false);
    }
    Services().mainPage->EnablePauseButton();
    if (messageFindBox != nullptr) messageFindBox->SetActive(false);
}

void NetworkMagnager::PostRaceResult() { StartCoroutine(ScoreUpload::PostScore(client_, statusPost)); }

// ExportDataArray gives the same parts back provided that none of them contains charSplit and the
// list is not empty.
std::string NetworkMagnager::ImportDataArray(const std::vector<std::string>& listInput, char charSplit) {
    std::string joined;
    for (std::size_t index = 0; index < listInput.size(); ++index) {
        if (index > 0) joined += charSplit;
        joined += listInput[index];
    }
    return joined;
}

// Yields one part more than there are separators: "a;b" gives "a" and "b", "a;" gives "a" and an
// empty part, and empty input gives a single empty part.
std::vector<std::string> NetworkMagnager::ExportDataArray(std::string_view dataInput, char charSplit) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t split = dataInput.find(charSplit); split != std::string_view::npos;
         split = dataInput.find(charSplit, start)) {
        parts.emplace_back(dataInput.substr(start, split - start));
        start = split + 1;
    }
    parts.emplace_back(dataInput.substr(start));
    return parts;
}

GameObject* NetworkMagnager::MakeSyncObject(const GameObject* pattern, std::uint64_t id, bool writing) {
    GameObject& sync = Instantiate(*pattern, &transform());
    // The templates are inactive, so the copy has to be switched on.
    sync.SetActive(true);
    if (auto* view = sync.GetComponent<SendViewEnemyNew>()) {
        // The view's fields are filled before CallStart, so that it starts with its id, its images
        // and its direction set.
        view->objectId = id;
        view->myImage = imageShowLive;
        view->myRender = renderTexture_.get();
        view->isWriting = writing;
        view->CallStart();
    }
    return &sync;
}

GameObject* NetworkMagnager::CreateSyncWrite(const GameObject* pattern) {
    RoomLink* link = Link();
    if (pattern == nullptr || link == nullptr) return nullptr;
    const std::uint64_t id = link->CreateObject(pattern->name);
    // An id of 0 means that the service created nothing. The caller keeps a null pointer and the
    // start goes on without this device's view.
    if (id == 0) {
        Log::Warning("room: the sync object '" + pattern->name + "' could not be created; no view is sent");
        return nullptr;
    }
    return MakeSyncObject(pattern, id, true);
}

// Not found: this device shows no opponent view, and the start goes on.
GameObject* NetworkMagnager::FindSyncRead(const GameObject* pattern) {
    RoomLink* link = Link();
    if (pattern == nullptr || link == nullptr) return nullptr;
    const std::uint64_t id = link->FindObject(ReplicatedName(*pattern));
    if (id == 0) {
        Log::Warning("room: the opponent's '" + ReplicatedName(*pattern) + "' is not there; no view is shown");
        return nullptr;
    }
    return MakeSyncObject(pattern, id, false);
}

// Only the writing side removes the networked object, and only while in a room; the local copy
// goes in any case. The pointer is taken by reference so that the member itself becomes null.
void NetworkMagnager::DestroySync(GameObject*& sync) {
    if (sync == nullptr) return;
    if (auto* view = sync->GetComponent<SendViewEnemyNew>(); view != nullptr && view->isWriting) {
        if (RoomLink* link = Link(); link != nullptr && link->InRoom()) link->DestroyObject(view->objectId);
    }
    GameObject::Destroy(sync);
    sync = nullptr;
}

// Update has already returned if there is no link, which is why it is dereferenced without a test
// here. Null sync objects are skipped by ComponentOf.
void NetworkMagnager::SerializeSyncObjects() {
    RoomLink* link = Link();
    for (GameObject* sync : {syncWrite, syncRead}) {
        if (auto* view = ComponentOf<SendViewEnemyNew>(sync)) view->Serialize(*link);
    }
}

}  // namespace qv
