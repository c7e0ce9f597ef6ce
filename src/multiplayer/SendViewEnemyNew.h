#pragma once

#include <cstdint>
#include <memory>

#include "multiplayer/RoomLink.h"
#include "platform/image/Image.h"
#include "platform/loop/Behaviour.h"
#include "platform/ui/Rect.h"

namespace qv {

class RenderTexture;
class UiImage;

// The live view of a sync object: on its owner it captures the race camera's small picture ten times a
// second and sends the newest as JPEG; on the other device it shows what arrives. A capture waiting to be
// sent is overwritten by a newer one, so a slow stream never queues old frames.
class SendViewEnemyNew final : public Behaviour {
    QV_COMPONENT(SendViewEnemyNew)

public:
    static constexpr float kCaptureSeconds = 0.1f;

    RenderTexture* myRender = nullptr;
    UiImage* myImage = nullptr;
    int widthImage = 60;
    int heighImage = 80;
    bool isWriting = true;
    int maxPing = 500;
    std::shared_ptr<Image> sendImage;
    std::shared_ptr<const Image> receiveImage;
    RoomLink::Bytes byteImage;
    bool statusSend = false;
    Rect rectImage;
    // The networked object this copy streams through.
    std::uint64_t objectId = 0;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void CallStart();
    void UpdateSendImage();
    // The service's per-object step: the owner writes its waiting frame, the other device reads one.
    void Serialize(RoomLink& link);

private:
    void ShowFrame(const RoomLink::Bytes& jpeg);
};

}  // namespace qv
