#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "multiplayer/RoomLink.h"
#include "online/ServiceClient.h"
#include "platform/image/Image.h"
#include "platform/loop/Behaviour.h"

namespace qv {

class RenderTexture;
class UiImage;

// The room-level protocol of an online race: who is in the room, the avatars, the three-step start
// handshake that creates the two sync objects, and the clean-up when the room is left or lost. It polls
// the room service once a frame and answers its notifications and the other device's remote calls.
class NetworkMagnager final : public Behaviour {
    QV_COMPONENT(NetworkMagnager)

public:
    static constexpr std::string_view kGameVersion = "v1.0";
    static constexpr char kNameSplit = ';';

    GameObject* messageFindBox = nullptr;
    // The lobby and room dialogs of named rooms; the lobby is told when a room cannot be created or joined.
    GameObject* messageLobbyBox = nullptr;
    GameObject* messageRoomBox = nullptr;
    // Inactive templates whose names are the networked templates' ("PreSyncServer", "PreSyncClient").
    GameObject* tranSyncServer = nullptr;
    GameObject* tranSyncClient = nullptr;
    UiImage* imageShowLive = nullptr;
    GameObject* cameraRender = nullptr;
    int widthRender = 60;
    int heightRender = 80;

    GameObject* syncWrite = nullptr;
    GameObject* syncRead = nullptr;
    std::shared_ptr<const Image> receiveImage;

    NetworkMagnager();
    ~NetworkMagnager() override;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The one in the scene, and the room service's connection; either may be absent.
    static NetworkMagnager* Current();
    static RoomLink* Link();

    void StartGame();
    void KickPlayer();
    void CancelRoom();
    void DisconectNetwork();
    void SyncAvatar();
    void ResetRoom();
    // Uploads the race counters with the score (the web service's multiplayer board), as the result shows.
    void PostRaceResult();
    bool statusPost = false;
    // Live view frames shown in this race, kept after its sync objects are gone.
    int liveFrames = 0;

    static std::string ImportDataArray(const std::vector<std::string>& listInput, char charSplit);
    static std::vector<std::string> ExportDataArray(std::string_view dataInput, char charSplit);

    // One notification or remote call, as Update hands them out.
    void Handle(const RoomLink::Event& event);

private:
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnLeftRoom();
    void OnOtherPlayerLeft();
    void OnConnectionLost();
    void OnCall(const std::string& method, const std::vector<RoomLink::Bytes>& arguments);

    void AskJoinRoom(const std::string& name);
    void SendJoinRoom(const std::string& names);
    void SendKickPlayer(const std::string& name);
    void SendSyncAvatar(const RoomLink::Bytes& jpeg);
    void SendNullAvatar();
    void SendSyncServer();
    void SendSyncClient();
    void SendStartGame();

    // A local copy of a sync template carrying the view stream, bound to the networked object id.
    GameObject* MakeSyncObject(const GameObject* pattern, std::uint64_t id, bool writing);
    GameObject* CreateSyncWrite(const GameObject* pattern);
    GameObject* FindSyncRead(const GameObject* pattern);
    void DestroySync(GameObject*& sync);
    void SerializeSyncObjects();
    void UpdateAvatarEnemy() const;

    std::unique_ptr<RenderTexture> renderTexture_;
    ServiceClient client_;
};

}  // namespace qv
